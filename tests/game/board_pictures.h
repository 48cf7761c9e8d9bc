#pragma once
// Fixture pictures for the board whose colours tell which image lies where, and probes that
// read them back from the screen.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "frame/host.h"

namespace zomp::testing {

inline constexpr std::uint8_t boardColour = 14;  // the whole board picture

// Ball k (1 to 4) is a solid square of colour 9 + k; the lamp pictures are solid 15 and 9.
inline constexpr std::uint8_t ballPixel(int colour) {
  return static_cast<std::uint8_t>(9 + colour);
}
inline constexpr std::uint8_t lampPixel(int frame) {
  return frame == 0 ? 15 : 9;
}
// A wheel picture is black but for a 4 x 4 mark in its top-left corner naming pose and column.
inline constexpr std::uint8_t wheelMark(int pose, int column) {
  return static_cast<std::uint8_t>(1 + 3 * pose + column);
}

inline void writeBoardPictures(const std::filesystem::path& dir) {
  using fixtures::writePicture;
  writePicture(
      boardPicture, [](int, int) { return boardColour; }, dir);
  for (int pose = 0; pose < 3; ++pose) {
    writePicture(
        wheelPictures[pose],
        [pose](int x, int y) -> std::uint8_t {
          return x < 4 && y % 72 < 4 ? wheelMark(pose, y / 72) : 0;
        },
        dir);
  }
  writePicture(
      lampPicture, [](int x, int) { return lampPixel(x / 15); }, dir);
  writePicture(
      ballPicture, [](int x, int y) -> std::uint8_t { return x < 21 ? ballPixel(y / 21 + 1) : 0; },
      dir);
  // Digit d shows colour d + 1, stage label n colour n.
  writePicture(
      digitPicture, [](int x, int) { return static_cast<std::uint8_t>(x / 16 + 1); }, dir);
  writePicture(
      stagePicture, [](int, int y) { return static_cast<std::uint8_t>(y / 11 + 1); }, dir);
}

// Reads a screen of colour indices, from a dump file or from the host.
template <typename ScreenLike>
struct BoardProbe {
  const ScreenLike& screen;

  // The ball colour whose whole 21 x 21 picture lies at (x, y), else 0.
  int ballAt(int x, int y) const {
    const std::uint8_t first = screen.at(x, y);
    if (first < ballPixel(1) || first > ballPixel(4)) return 0;
    for (int dy = 0; dy < 21; ++dy) {
      for (int dx = 0; dx < 21; ++dx) {
        if (screen.at(x + dx, y + dy) != first) return 0;
      }
    }
    return first - 9;
  }
  // True when the 22 x 22 cell at (x, y) is black.
  bool erasedAt(int x, int y) const {
    for (int dy = 0; dy < 22; ++dy) {
      for (int dx = 0; dx < 22; ++dx) {
        if (screen.at(x + dx, y + dy) != 0) return false;
      }
    }
    return true;
  }
  // The mark of the wheel picture whose corner is at (x, 204), or 0.
  int wheelMarkAt(int x) const { return screen.at(x, 204); }
  // The score field as four characters, '?' where no digit picture lies.
  std::string scoreField() const {
    std::string text;
    for (int cell = 0; cell < 4; ++cell) {
      const int colour = screen.at(452 + 16 * cell, 128);
      text += colour >= 1 && colour <= 10 ? static_cast<char>('0' + colour - 1) : '?';
    }
    return text;
  }
  int stageAt() const { return screen.at(483, 158); }
  int lampAt() const { return screen.at(474, 107); }
};

template <typename ScreenLike>
BoardProbe<ScreenLike> probe(const ScreenLike& screen) {
  return {screen};
}

}  // namespace zomp::testing
