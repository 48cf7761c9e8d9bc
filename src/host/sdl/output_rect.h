#pragma once
// Where the 640 x 480 screen lies in the window: square pixels, 4:3 kept, the largest integer
// scale that fits with black bars around, or scaled down to fit a smaller window. Presentation
// and the mouse both go through this one rectangle.

namespace zomp::sdl {

struct Size {
  int width = 0;
  int height = 0;
};

// In drawable pixels (the real pixels of the window, larger than its size on high-DPI displays).
struct OutputRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

OutputRect outputRect(Size drawable);

// The largest integer multiple of 640 x 480 that fits about 90 % of the usable desktop; a
// desktop too small for 640 x 480 gets the 4:3 window that fits that share of it.
Size firstWindowSize(Size usableDesktop);

struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// A point of the window (in window coordinates) on the screen, clamped to 0-639 and 0-479.
ScreenPoint screenPointAt(double windowX, double windowY, Size window, Size drawable);

// True when the window point lies on the screen rather than on the black bars.
bool overScreen(double windowX, double windowY, Size window, Size drawable);

// The drawable pixel where a screen pixel's top-left corner is shown.
struct DrawablePoint {
  double x = 0;
  double y = 0;
};
DrawablePoint drawablePointOf(ScreenPoint point, const OutputRect& rect);

}  // namespace zomp::sdl
