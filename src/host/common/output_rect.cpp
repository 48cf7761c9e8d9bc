#include "host/common/output_rect.h"

#include <algorithm>
#include <cmath>

#include "frame/host.h"

namespace zomp::common {
namespace {

struct DrawablePoint {
  double x = 0;
  double y = 0;
};

// A window point in drawable pixels: the two differ by the display's pixel density.
DrawablePoint toDrawable(double windowX, double windowY, Size window, Size drawable) {
  // A window of no size gets a factor of 1 instead of a division by zero.
  const double sx = window.width > 0 ? double(drawable.width) / window.width : 1.0;
  const double sy = window.height > 0 ? double(drawable.height) / window.height : 1.0;
  return {windowX * sx, windowY * sy};
}

// A screen coordinate, 0 to size - 1, from a point that may lie anywhere, however far off
// (clamped before it becomes an integer, which it could not always become; NaN gives 0).
int onScreenAxis(double at, int size) {
  if (!(at >= 0)) return 0;
  return at >= size - 1 ? size - 1 : static_cast<int>(std::floor(at));
}

}  // namespace

OutputRect outputRect(Size drawable, ScaleMode mode) {
  // Whole division: 1920 x 1080 allows 3 across and 2 down, so crisp gives 1280 x 960 at (320,
  // 60).
  const int scale = std::min(drawable.width / screenWidth, drawable.height / screenHeight);
  int width, height;
  if (scale >= 1 && mode == ScaleMode::crisp) {
    width = screenWidth * scale;
    height = screenHeight * scale;
  } else {
    // Also the way for crisp when not even one whole multiple fits. 1920 x 1080 gives 1440 x 1080
    // here.
    width = std::min(drawable.width, drawable.height * 4 / 3);
    height = width * 3 / 4;
    // screenPointAt divides by both sides, so neither may be 0.
    width = std::max(width, 1);
    height = std::max(height, 1);
  }
  return {(drawable.width - width) / 2, (drawable.height - height) / 2, width, height};
}

Size firstWindowSize(Size usableDesktop) {
  // 1920 x 1080 leaves 1728 x 972, room for a scale of 2.
  const Size room{usableDesktop.width * 9 / 10, usableDesktop.height * 9 / 10};
  const int scale = std::min(room.width / screenWidth, room.height / screenHeight);
  if (scale >= 1) return {screenWidth * scale, screenHeight * scale};
  const OutputRect fit = outputRect(room);
  return {fit.width, fit.height};
}

ScreenPoint screenPointAt(double windowX, double windowY, Size window, Size drawable,
                          ScaleMode mode) {
  const OutputRect rect = outputRect(drawable, mode);
  const DrawablePoint p = toDrawable(windowX, windowY, window, drawable);
  return {onScreenAxis((p.x - rect.x) * screenWidth / rect.width, screenWidth),
          onScreenAxis((p.y - rect.y) * screenHeight / rect.height, screenHeight)};
}

bool overScreen(double windowX, double windowY, Size window, Size drawable, ScaleMode mode) {
  const OutputRect rect = outputRect(drawable, mode);
  const DrawablePoint p = toDrawable(windowX, windowY, window, drawable);
  return p.x >= rect.x && p.y >= rect.y && p.x < rect.x + rect.width && p.y < rect.y + rect.height;
}

}  // namespace zomp::common
