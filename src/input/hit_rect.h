#pragma once
// A hit rectangle: a point hits only when it lies strictly inside on all four sides.
#include <cstdint>

namespace zomp {

struct HitRect {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;
};

struct ScreenPlace {
  int x, y;
};

// The rectangle's middle (rounded towards its top-left corner), where a click surely hits: the
// place the tests and the page's tests click.
constexpr ScreenPlace centreOf(const HitRect& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void setHitRect(HitRect& rect, int left, int top, int right, int bottom);
bool pointInRect(const HitRect& rect, int x, int y);

}  // namespace zomp
