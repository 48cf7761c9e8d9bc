/*
 * Turns the window's settings into key=value lines and back, and tracks which window size is the
 * player's own. Loading reads the capped file whole and takes all of it or nothing: one bad line
 * leaves the defaults and a problem text. Saving builds the text anew from the struct, so comments
 * in the old file are not carried over. WindowedSize touches no file; it hears of full screen
 * switches and size changes and filters out the sizes full screen caused.
 */
#include "host/sdl/window_settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <system_error>

#include "frame/file_names.h"
#include "frame/host.h"
#include "frame/kept_file.h"
#include "frame/platform.h"
#include "frame/whole_file.h"
#include "host/common/language_choice.h"
#include "host/online/server_address.h"

namespace zomp::sdl {
namespace {

constexpr int largestSide = 16384;
// The file the game writes is under 100 bytes; a player's comments fit many times over.
constexpr std::size_t settingsCap = 16 * 1024;

std::optional<Size> parseSize(const std::string& text) {
  int width = 0, height = 0;
  char x = 0;
  std::istringstream in(text);
  // Formatted reads skip blanks before each part, so "800 x 600" passes like "800x600", but
  // anything after the height, even a space, fails the test for the end.
  if (!(in >> width >> x >> height) || x != 'x' || in.get() != EOF) return std::nullopt;
  if (!largeEnoughToKeep({width, height}) || width > largestSide || height > largestSide) {
    return std::nullopt;
  }
  return Size{width, height};
}

// A path whose status fails for another reason, such as a folder that may not be searched, has a
// different type and so still counts as a problem.
bool missing(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::status(file, error).type() == std::filesystem::file_type::not_found;
}

// The settings in `text`, or the problem of its first line that is not understood.
LoadedSettings parse(std::string_view text) {
  LoadedSettings loaded;
  // Filled apart from the result, so that an early return on a bad line leaves the defaults there.
  WindowSettings read;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string line(text.substr(0, end));
    // A last line without a newline ends at the text's length; the cap keeps the prefix from
    // running past it.
    text.remove_prefix(std::min(end + 1, text.size()));
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
    const bool good = equals != std::string::npos;
    // A known key with a bad value, such as fullscreen=maybe, falls through to the problem like an
    // unknown key. A key given twice keeps its later value.
    if (good && key == "fullscreen" && (value == "yes" || value == "no")) {
      read.fullscreen = value == "yes";
    } else if (good && key == "scaling" && (value == "crisp" || value == "smooth")) {
      read.scaling = value == "crisp" ? ScaleMode::crisp : ScaleMode::smooth;
    } else if (good && key == "window" && parseSize(value)) {
      read.windowSize = parseSize(value);
    } else if (good && key == "language" && common::languageNamed(value)) {
      read.language = common::languageNamed(value);
    } else if (good && key == "scores" && online::serverAddress(value)) {
      read.scores = value;
    } else {
      loaded.problem = "line " + std::to_string(number) + " is not understood";
      return loaded;
    }
  }
  loaded.settings = read;
  return loaded;
}

}  // namespace

bool largeEnoughToKeep(Size size) {
  return size.width >= screenWidth && size.height >= screenHeight;
}

std::filesystem::path settingsFile() {
  const std::filesystem::path folder = platform::settingsFolder();
  if (folder.empty()) return {};
  return folder / "zomp" / "window.conf";
}

LoadedSettings loadSettings(const std::filesystem::path& file) {
  if (file.empty()) return {};
  std::string why;
  const std::optional<std::string> bytes = readWholeFile(nameOf(file), settingsCap, why);
  if (bytes) return parse(*bytes);
  LoadedSettings loaded;
  if (missing(file)) return loaded;  // none yet
  // "it is larger than 16 KiB" says it all; "a named pipe" and the system's words need a lead.
  if (why.rfind("it ", 0) == 0) {
    loaded.problem = why;
  } else if (why.rfind("a ", 0) == 0 || why.rfind("not ", 0) == 0) {
    loaded.problem = "it is " + why;
  } else {
    loaded.problem = "it cannot be read: " + why;
  }
  return loaded;
}

std::string saveSettings(const std::filesystem::path& file, const WindowSettings& settings) {
  if (file.empty()) return "no settings folder is known (HOME is not set)";
  std::error_code error;
  // An existing folder is no error here.
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return nameOf(file.parent_path()) + ": " + error.message();
  std::ostringstream text;
  text << "# The window of zomp; F11 and F10 change the first two, resizing the third.\n"
       << "fullscreen=" << (settings.fullscreen ? "yes" : "no") << '\n'
       << "scaling=" << (settings.scaling == ScaleMode::crisp ? "crisp" : "smooth") << '\n';
  // A window made smaller than the screen is not kept: the next start opens at the usual size.
  if (settings.windowSize && largeEnoughToKeep(*settings.windowSize)) {
    text << "window=" << settings.windowSize->width << 'x' << settings.windowSize->height << '\n';
  }
  if (settings.language) text << "language=" << common::nameOfLanguage(*settings.language) << '\n';
  if (settings.scores) text << "scores=" << *settings.scores << '\n';
  return writeKeptFile(nameOf(file), text.str());
}

WindowedSize::WindowedSize(std::optional<Size> remembered, bool fullscreen, Size desktop)
    : remembered_(remembered), fullscreen_(fullscreen) {
  if (fullscreen) fullscreenSizes_.push_back(desktop);
}

// Going full screen starts a new list. Leaving keeps the old one, because those sizes can still be
// reported on the way back.
void WindowedSize::fullscreenAsked(bool on, Size desktop) {
  fullscreen_ = on;
  returning_ = !on;
  if (on) fullscreenSizes_.clear();
  if (std::find(fullscreenSizes_.begin(), fullscreenSizes_.end(), desktop) ==
      fullscreenSizes_.end()) {
    fullscreenSizes_.push_back(desktop);
  }
}

// The remembered size never counts as lent, so a window that was as large as the desktop can still
// end its return.
bool WindowedSize::lentByFullscreen(Size size) const {
  return size != remembered_ && std::find(fullscreenSizes_.begin(), fullscreenSizes_.end(), size) !=
                                    fullscreenSizes_.end();
}

// With 800x600 remembered and a 1920x1080 desktop, 1920x1080 is ignored during full screen and on
// the way back. 800x600 then ends the return, and a later 1920x1080 is remembered as the player's.
void WindowedSize::sizeChanged(Size size) {
  if (fullscreen_) {
    if (size != remembered_ && !lentByFullscreen(size)) fullscreenSizes_.push_back(size);
    return;
  }
  if (returning_) {
    if (lentByFullscreen(size)) return;  // an answer to going full screen, or still on the way
    returning_ = false;
  }
  remembered_ = size;
}

}  // namespace zomp::sdl
