// Fuzz target: the window's settings file (window.conf) with any bytes in it. It is either
// taken, with every value within its bounds, or refused with the reason and the defaults;
// what is taken saves and loads back the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_directory.h"
#include "host/sdl/window_settings.h"

namespace {

void stop(const char* what) {
  std::fprintf(stderr, "settings: %s\n", what);
  std::abort();
}

bool same(const zomp::sdl::WindowSettings& a, const zomp::sdl::WindowSettings& b) {
  return a.fullscreen == b.fullscreen && a.scaling == b.scaling && a.windowSize == b.windowSize;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zomp::sdl;
  static const bool entered = (zomp::fuzz::enterFuzzDirectory(false), true);
  (void)entered;
  std::ofstream("window.conf", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const LoadedSettings loaded = loadSettings("window.conf");
  if (!loaded.problem.empty()) {
    if (!same(loaded.settings, WindowSettings{})) stop("a refused file gave other than defaults");
    return 0;
  }
  if (loaded.settings.windowSize && !largeEnoughToKeep(*loaded.settings.windowSize)) {
    stop("a window smaller than the screen was taken");
  }
  static const std::filesystem::path saved = std::filesystem::current_path() / "again.conf";
  if (!saveSettings(saved, loaded.settings).empty()) stop("the settings cannot be saved");
  const LoadedSettings again = loadSettings(saved);
  if (!again.problem.empty() || !same(again.settings, loaded.settings)) {
    stop("what was saved does not load back the same");
  }
  return 0;
}
