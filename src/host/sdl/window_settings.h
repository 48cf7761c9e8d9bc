#pragma once
// What the window remembers between runs: full screen or not, the scaling mode and the size
// of the window, in a small text file in the player's configuration folder.
#include <filesystem>
#include <optional>
#include <string>

#include "host/sdl/output_rect.h"

namespace zomp::sdl {

struct WindowSettings {
  bool fullscreen = false;
  ScaleMode scaling = ScaleMode::crisp;
  std::optional<Size> windowSize;  // none: as large as a whole multiple fits the desktop
};

// $XDG_CONFIG_HOME/zomp/window.conf, or ~/.config/zomp/window.conf when that variable is
// unset, empty or not an absolute path; empty when neither is known.
std::filesystem::path settingsFile();

struct LoadedSettings {
  WindowSettings settings;
  std::string problem;  // why the file was not taken (the defaults stand then); empty if fine
};

// A missing file gives the defaults without a problem; a damaged one gives the defaults and
// says what is wrong with it.
LoadedSettings loadSettings(const std::filesystem::path& file);

// Writes the settings (a complete new file replaces the old one); returns what went wrong.
std::string saveSettings(const std::filesystem::path& file, const WindowSettings& settings);

}  // namespace zomp::sdl
