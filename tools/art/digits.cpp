// The score digits: amber seven-segment cells; an unlit segment shows only as a faint dotted
// line along its middle, so that a 1 or a 7 reads clean.
#include <array>
#include <cmath>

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
  for (int s = 0; s < 7; ++s) {
    if (segmentsOf[digit] & (1 << s)) {
      canvas.polygon(segments[s], 14);
      continue;
    }
    // The middle line of the unlit segment, between its two pointed ends, every other pixel.
    const auto [x1, y1] = segments[s][0];
    const auto [x2, y2] = segments[s][3];
    const bool across = y1 == y2;
    const int from = static_cast<int>(std::ceil((across ? x1 : y1) + 2));
    const int to = static_cast<int>(std::floor((across ? x2 : y2) - 2));
    for (int t = from; t <= to; ++t) {
      const int px = across ? t : static_cast<int>(x1), py = across ? static_cast<int>(y1) : t;
      if ((px + py) % 2 == 0) canvas.set(px, py, 6);
    }
  }
}

Canvas makeDigits() {
  Canvas canvas(digitPicture.width, digitPicture.height);
  for (int digit = 0; digit < 10; ++digit) {
    drawDigit(canvas, digitPicture.strip.x(digit), digitPicture.strip.y(digit), digit);
  }
  return canvas;
}

}  // namespace zomp::art
