/*
 * Clips the arrow's bitmap to the screen and paints it into a picture of one byte per pixel.
 * Drawing loops over the clipped rectangle alone, so bitmap and picture are indexed within their
 * bounds.
 */
#include "host/common/arrow_cursor.h"

#include <algorithm>

#include "frame/host.h"

namespace zomp::common {
namespace {
// A coordinate of the screen's own, from one that may lie anywhere (and overflow if moved).
int onAxis(long long at, int size) {
  return static_cast<int>(std::clamp<long long>(at, 0, size));
}
}  // namespace

PixelRect arrowArea(ScreenPoint tip) {
  // Adding 0LL widens the sum before clamping: a tip near INT_MAX would else overflow int.
  const PixelRect area{onAxis(tip.x, screenWidth), onAxis(tip.y, screenHeight),
                       onAxis(tip.x + 0LL + arrowWidth, screenWidth),
                       onAxis(tip.y + 0LL + arrowHeight, screenHeight)};
  // At x = 700 both sides clamp to 640: nothing to draw.
  return area.empty() ? PixelRect{} : area;
}

void drawArrow(std::uint8_t* pixels, ScreenPoint tip) {
  const PixelRect area = arrowArea(tip);
  for (int y = area.top; y < area.bottom; ++y) {
    const std::string_view row = arrowRows[static_cast<std::size_t>(y - tip.y)];
    for (int x = area.left; x < area.right; ++x) {
      const char c = row[static_cast<std::size_t>(x - tip.x)];
      if (c != '.') pixels[std::size_t(y) * screenWidth + x] = c == 'X' ? 0 : 15;
    }
  }
}

}  // namespace zomp::common
