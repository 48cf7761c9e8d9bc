#pragma once
// A rectangle of pixels, of the screen or of a window: [left, right) x [top, bottom).

namespace zomp::common {

struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool empty() const { return right <= left || bottom <= top; }
};

}  // namespace zomp::common
