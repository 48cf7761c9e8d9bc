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

}  // namespace zomp::art
