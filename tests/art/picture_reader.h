#pragma once
// Reads the built game's picture files for the artwork's tests.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/game_files.h"
#include "support/file_bytes.h"

namespace zomp::testing {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> bytes;
  std::uint8_t at(int x, int y) const { return bytes.at(static_cast<std::size_t>(y) * width + x); }
  // A piece of the picture, as the picture bank captures it.
  Picture piece(int x, int y, int w, int h) const {
    Picture out{w, h, {}};
    for (int r = 0; r < h; ++r) {
      for (int c = 0; c < w; ++c) out.bytes.push_back(at(x + c, y + r));
    }
    return out;
  }
  bool operator==(const Picture&) const = default;
};

inline std::vector<std::uint8_t> readGameFile(const std::string& name) {
  const std::string bytes = fileBytes(std::filesystem::path(ZOMP_GAME_DIR) / name);
  return {bytes.begin(), bytes.end()};
}

inline Picture readPicture(const std::string& name, int width, int height) {
  return {width, height, readGameFile(name)};
}

// The game's picture `file` at its size.
inline Picture readPicture(const GamePicture& file) {
  return readPicture(std::string(file.name), file.width, file.height);
}

// Image `i` of the strip of the game's picture `file`.
inline Picture readImage(const GamePicture& file, int i) {
  const PictureStrip& strip = file.strip;
  return readPicture(file).piece(strip.x(i), strip.y(i), strip.width, strip.height);
}

struct Rect {
  int x1, y1, x2, y2;  // both corners inclusive
};

}  // namespace zomp::testing
