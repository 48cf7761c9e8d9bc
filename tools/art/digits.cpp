// The score digits: amber seven-segment cells, the unlit segments faintly shown.
#include <array>

#include "canvas.h"
#include "pictures.h"

namespace zomp::art {
namespace {

using Points = std::vector<std::pair<double, double>>;

Points horizontal(double x1, double x2, double y) {
  return {{x1, y}, {x1 + 1.5, y - 1.5}, {x2 - 1.5, y - 1.5},
          {x2, y}, {x2 - 1.5, y + 1.5}, {x1 + 1.5, y + 1.5}};
}

Points vertical(double x, double y1, double y2) {
  return {{x, y1}, {x + 1.5, y1 + 1.5}, {x + 1.5, y2 - 1.5},
          {x, y2}, {x - 1.5, y2 - 1.5}, {x - 1.5, y1 + 1.5}};
}

// Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom left),
// f (top left), g (middle).
constexpr std::array<std::uint8_t, 10> segmentsOf = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                     0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace

void drawDigit(Canvas& canvas, int x, int y, int digit) {
  const double left = x + 3.0, right = x + 12.0;
  const double top = y + 2.0, middle = y + 9.5, bottom = y + 17.0;
  const std::array<Points, 7> segments = {
      horizontal(left + 0.5, right - 0.5, top),    vertical(right, top + 0.5, middle - 0.5),
      vertical(right, middle + 0.5, bottom - 0.5), horizontal(left + 0.5, right - 0.5, bottom),
      vertical(left, middle + 0.5, bottom - 0.5),  vertical(left, top + 0.5, middle - 0.5),
      horizontal(left + 0.5, right - 0.5, middle),
  };
  canvas.fillRect(x, y, x + 15, y + 19, 0);
  Canvas cell(16, 20);
  for (int s = 0; s < 7; ++s) {
    const bool lit = segmentsOf[digit] & (1 << s);
    Points shifted = segments[s];
    for (auto& [px, py] : shifted) px -= x, py -= y;
    cell.polygon(shifted, lit ? 14 : 6);
  }
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 16; ++column) {
      std::uint8_t colour = cell.at(column, row);
      if (colour == 6 && (row % 2 != 0 || column % 2 != 0)) colour = 0;
      canvas.set(x + column, y + row, colour);
    }
  }
}

Canvas makeDigits() {
  Canvas canvas(160, 20);
  for (int digit = 0; digit < 10; ++digit) drawDigit(canvas, 16 * digit, 0, digit);
  return canvas;
}

Canvas makeStages() {
  // A level plate: the level's number and a meter of ten pips, green to yellow to red.
  Canvas canvas(41, 110);
  for (int level = 1; level <= 10; ++level) {
    const int top = 11 * (level - 1);
    canvas.fillRect(0, top, 40, top + 10, 1);
    const std::string number = std::to_string(level);
    canvas.text(17 - textWidth(number), top + 2, number, 15);
    for (int pip = 0; pip < 10; ++pip) {
      const std::uint8_t lit = pip < 4 ? 10 : pip < 7 ? 14 : 12;
      const int x = 20 + 2 * pip;
      canvas.fillRect(x, top + 2, x, top + 8, pip < level ? lit : 8);
    }
  }
  return canvas;
}

Canvas makeLamp() {
  // The pace lamp: frame 0 lit, frame 1 dark.
  Canvas canvas(30, 15);
  for (int frame = 0; frame < 2; ++frame) {
    const double cx = 15 * frame + 7, cy = 7;
    canvas.disc(cx, cy, 7.3, 8);
    if (frame == 0) {
      canvas.sphere(cx, cy, 6.2, {4, 12, 12, 14, 15});
    } else {
      canvas.sphere(cx, cy, 6.2, {4, 4, 4, 6, 12});
    }
  }
  return canvas;
}

Canvas makeQuit() {
  // An open door with an arrow going out.
  Canvas canvas(16, 16);
  canvas.fillRect(3, 1, 12, 15, 8);
  canvas.fillRect(4, 2, 11, 15, 0);
  canvas.polygon({{4, 2}, {9, 4}, {9, 15}, {4, 15}}, 6);
  canvas.set(8, 9, 14);
  canvas.thickLine(10, 8.5, 15, 8.5, 1.6, 12);
  canvas.polygon({{15, 8.5}, {12.5, 5.5}, {12.5, 11.5}}, 12);
  return canvas;
}

}  // namespace zomp::art
