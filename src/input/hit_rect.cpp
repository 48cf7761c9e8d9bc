/*
 * Keeps a rectangle's sides as 16-bit numbers and tests points against them.
 */
#include "input/hit_rect.h"

namespace zomp {

void setHitRect(HitRect& rect, int left, int top, int right, int bottom) {
  rect.left = static_cast<std::int16_t>(left);
  rect.top = static_cast<std::int16_t>(top);
  rect.right = static_cast<std::int16_t>(right);
  rect.bottom = static_cast<std::int16_t>(bottom);
}

// With left 10 and right 20, x hits from 11 to 19; equal sides leave nothing to hit.
bool pointInRect(const HitRect& rect, int x, int y) {
  return rect.left < x && rect.top < y && x < rect.right && y < rect.bottom;
}

}  // namespace zomp
