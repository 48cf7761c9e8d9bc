#pragma once
// What the screen tests share: a machine with graphics on in the game's resting drawing
// state, digit images of plain colour, and checks of text on the screen.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "frame/font866.h"
#include "frame/graphics.h"
#include "input/mouse.h"
#include "pictures/picture_bank.h"
#include "support/fake_host.h"
#include "support/graphics_on.h"

namespace zomp::testing {

inline void fillScreen(FakeHost& machine, std::uint8_t colour) {
  machine.screen.pixels.fill(colour);
}

// The picture bank's digits, each a 16 x 20 block: digit d in colour d + 1.
class PlainDigits {
 public:
  PlainDigits() {
    for (int d = 0; d < 10; ++d) {
      auto& image = images_[d];
      image.fill(static_cast<std::uint8_t>(d + 1));
      image[0] = 16, image[1] = 0, image[2] = 20, image[3] = 0;
      digitImage[d] = image.data();
    }
  }
  ~PlainDigits() {
    for (auto& image : digitImage) image = nullptr;
  }

 private:
  std::array<std::array<std::uint8_t, 4 + 16 * 20>, 10> images_{};
};

// The character's 8 x 8 glyph at (x, y) in `colour`, with no pixel of that colour between
// its strokes; on the screen or on a screen dump.
template <typename Pixels>
::testing::AssertionResult glyphAt(const Pixels& screen, int x, int y, std::uint8_t code,
                                   std::uint8_t colour) {
  const Glyph& glyph = font866[code];
  for (int row = 0; row < 8; ++row) {
    for (int bit = 0; bit < 8; ++bit) {
      const bool stroke = glyph[row] & (0x80 >> bit);
      if (stroke != (screen.at(x + bit, y + row) == colour)) {
        return ::testing::AssertionFailure()
               << "character " << int{code} << " differs at (" << x + bit << ", " << y + row << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// How many pixels of the rectangle (corners included) have the colour.
inline int pixelsOf(const Screen& screen, int x1, int y1, int x2, int y2, std::uint8_t colour) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) count += screen.at(x, y) == colour;
  }
  return count;
}

}  // namespace zomp::testing
