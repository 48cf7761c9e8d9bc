#include "host/sdl/window_settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace zomp::sdl {
namespace {

constexpr int largestSide = 16384;

std::optional<Size> parseSize(const std::string& text) {
  int width = 0, height = 0;
  char x = 0;
  std::istringstream in(text);
  if (!(in >> width >> x >> height) || x != 'x' || in.get() != EOF) return std::nullopt;
  if (width < 1 || height < 1 || width > largestSide || height > largestSide) return std::nullopt;
  return Size{width, height};
}

}  // namespace

std::filesystem::path settingsFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return std::filesystem::path(config) / "zomp" / "window.conf";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / ".config/zomp/window.conf";
  return {};
}

LoadedSettings loadSettings(const std::filesystem::path& file) {
  LoadedSettings loaded;
  if (file.empty()) return loaded;
  std::ifstream in(file, std::ios::binary);
  if (!in) return loaded;  // none yet
  WindowSettings read;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string key = line.substr(0, equals);
    const std::string value = equals == std::string::npos ? "" : line.substr(equals + 1);
    bool good = equals != std::string::npos;
    if (good && key == "fullscreen" && (value == "yes" || value == "no")) {
      read.fullscreen = value == "yes";
    } else if (good && key == "scaling" && (value == "crisp" || value == "smooth")) {
      read.scaling = value == "crisp" ? ScaleMode::crisp : ScaleMode::smooth;
    } else if (good && key == "window" && parseSize(value)) {
      read.windowSize = parseSize(value);
    } else {
      loaded.problem = "line " + std::to_string(number) + " is not understood";
      return loaded;
    }
  }
  if (in.bad()) {
    loaded.problem = "it cannot be read";
    return loaded;
  }
  loaded.settings = read;
  return loaded;
}

std::string saveSettings(const std::filesystem::path& file, const WindowSettings& settings) {
  if (file.empty()) return "no settings folder is known (HOME is not set)";
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return file.parent_path().string() + ": " + error.message();
  std::ostringstream text;
  text << "# The window of zomp; F11 and F10 change the first two, resizing the third.\n"
       << "fullscreen=" << (settings.fullscreen ? "yes" : "no") << '\n'
       << "scaling=" << (settings.scaling == ScaleMode::crisp ? "crisp" : "smooth") << '\n';
  if (settings.windowSize) {
    text << "window=" << settings.windowSize->width << 'x' << settings.windowSize->height << '\n';
  }
  std::filesystem::path fresh = file;
  fresh += ".new";
  {
    std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
    out << text.str();
    out.flush();
    if (!out) {
      std::filesystem::remove(fresh, error);
      return fresh.string() + ": it cannot be written";
    }
  }
  std::filesystem::rename(fresh, file, error);
  if (error) {
    const std::string problem = file.string() + ": " + error.message();
    std::filesystem::remove(fresh, error);
    return problem;
  }
  return {};
}

}  // namespace zomp::sdl
