#pragma once
// Where the 640 x 480 screen lies in the window, 4:3 kept, in one of two ways: crisp, the
// largest whole scale that fits with black bars around (scaled down to fit a smaller window);
// or filled, as large as the window allows. Presentation and the mouse both go through this
// one rectangle.

namespace zomp::common {

struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

// In drawable pixels (the real pixels of the window, larger than its size on high-DPI displays).
struct OutputRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

enum class ScaleMode {
  crisp,   // square pixels, whole multiples only
  smooth,  // fills the window: the next whole multiple, then smoothly down ("sharp bilinear")
};

OutputRect outputRect(Size drawable, ScaleMode mode = ScaleMode::crisp);

// The largest integer multiple of 640 x 480 that fits about 90 % of the usable desktop; a
// desktop too small for 640 x 480 gets the 4:3 window that fits that share of it.
Size firstWindowSize(Size usableDesktop);

struct ScreenPoint {
  int x = 0;
  int y = 0;

  bool operator==(const ScreenPoint&) const = default;
};

// A point of the window (in window coordinates) on the screen, clamped to 0-639 and 0-479.
ScreenPoint screenPointAt(double windowX, double windowY, Size window, Size drawable,
                          ScaleMode mode = ScaleMode::crisp);

// True when the window point lies on the screen rather than on the black bars.
bool overScreen(double windowX, double windowY, Size window, Size drawable,
                ScaleMode mode = ScaleMode::crisp);

}  // namespace zomp::common
