#pragma once
// What the window remembers between runs: full screen or not, the scaling mode, the size of
// the window, a language given with --lang and a score server given with --scores, in a small
// text file in the player's configuration folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/language.h"
#include "host/common/output_rect.h"

namespace zomp::sdl {
using common::ScaleMode;
using common::Size;

struct WindowSettings {
  bool fullscreen = false;
  ScaleMode scaling = ScaleMode::crisp;
  std::optional<Size> windowSize;     // none: as large as a whole multiple fits the desktop
  std::optional<Language> language;   // none: the locale's
  std::optional<std::string> scores;  // the score server the games go to; none: sent nowhere
};

// The smallest window size that is kept: the screen's own 640 x 480. A smaller window still
// works (the picture is scaled down), but the next start opens at the usual size.
bool largeEnoughToKeep(Size size);

// $XDG_CONFIG_HOME/zomp/window.conf, or ~/.config/zomp/window.conf when that variable is
// unset, empty or not an absolute path; empty when neither is known.
std::filesystem::path settingsFile();

struct LoadedSettings {
  WindowSettings settings;
  std::string problem;  // why the file was not taken (the defaults stand then); empty if fine
};

// A missing file gives the defaults without a problem; a damaged one, or anything else in its
// place (a named pipe, a device, a file far too large for settings), gives the defaults and
// says what is wrong with it. Only a regular file is read, and never more than a few KiB.
LoadedSettings loadSettings(const std::filesystem::path& file);

// Writes the settings: a complete new file replaces the old one (through a link at its name,
// the link's target), so that a crash leaves the old or the new file. Returns what went wrong.
std::string saveSettings(const std::filesystem::path& file, const WindowSettings& settings);

// Which size of the window is remembered as its own: the one it has as a window. While it
// goes to full screen, stays there and comes back, the sizes it passes through (the desktop's,
// or the one SDL takes for granted where no window manager grants it) are not its own; the
// first other size after coming back is the player's again.
class WindowedSize {
 public:
  WindowedSize() = default;
  WindowedSize(std::optional<Size> remembered, bool fullscreen, Size desktop);

  // Full screen asked for or left; `desktop` is the size full screen gives the window.
  void fullscreenAsked(bool on, Size desktop);
  // The window's real size, after it changed (or may have).
  void sizeChanged(Size size);

  std::optional<Size> remembered() const { return remembered_; }

 private:
  bool lentByFullscreen(Size size) const;

  std::optional<Size> remembered_;
  bool fullscreen_ = false;
  bool returning_ = false;             // full screen was left and the window is not back yet
  std::vector<Size> fullscreenSizes_;  // seen while full screen, or the desktop's
};

}  // namespace zomp::sdl
