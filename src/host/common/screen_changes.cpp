/*
 * Compares two pictures row by row and gathers adjoining changed rows into bands, so a caller can
 * copy or present just those.
 */
#include "host/common/screen_changes.h"

#include <algorithm>
#include <cstring>

#include "frame/host.h"

namespace zomp::common {

std::vector<PixelRect> changedAreas(const std::uint8_t* now, const std::uint8_t* before) {
  std::vector<PixelRect> areas;
  PixelRect band;
  bool open = false;
  for (int y = 0; y < screenHeight; ++y) {
    const std::uint8_t* a = now + std::size_t(y) * screenWidth;
    const std::uint8_t* b = before + std::size_t(y) * screenWidth;
    if (std::memcmp(a, b, screenWidth) == 0) {
      if (open) areas.push_back(band);
      open = false;
      continue;
    }
    // Neither scan needs a bound, since memcmp has found a differing pixel in this row.
    int left = 0, right = screenWidth;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    // The band widens to hold every row's changes: columns 10 to 12, then 40 to 41, give left 10
    // and right 42.
    if (open) {
      band.left = std::min(band.left, left);
      band.right = std::max(band.right, right);
      band.bottom = y + 1;
    } else {
      band = {left, y, right, y + 1};
      open = true;
    }
  }
  // A band that reaches the bottom row has no unchanged row after it to close it.
  if (open) areas.push_back(band);
  return areas;
}

void copyArea(const std::uint8_t* from, std::uint8_t* to, const PixelRect& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    const std::size_t at = std::size_t(y) * screenWidth + area.left;
    std::copy(from + at, from + at + (area.right - area.left), to + at);
  }
}

}  // namespace zomp::common
