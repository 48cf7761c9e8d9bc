/*
 * Compares two pictures row by row and copies what differs. Neighbouring changed rows join into
 * one band as wide as their outermost changes, and an unchanged row closes it. Catching up copies
 * each band into the shown picture, so the next comparison starts from what was handed out.
 */
#include "host/common/screen_changes.h"

#include <algorithm>
#include <cstring>

#include "frame/host.h"

namespace zomp::common {

PixelRect onScreen(const PixelRect& area) {
  const PixelRect clipped{
      std::clamp(area.left, 0, screenWidth), std::clamp(area.top, 0, screenHeight),
      std::clamp(area.right, 0, screenWidth), std::clamp(area.bottom, 0, screenHeight)};
  return clipped.empty() ? PixelRect{} : clipped;
}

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
    // The row is known to differ, so both scans stop at a changed pixel without a bounds check.
    // Changes in columns 5 and 9 give left 5 and right 10, the right edge being exclusive.
    int left = 0, right = screenWidth;
    while (a[left] == b[left]) ++left;
    while (a[right - 1] == b[right - 1]) --right;
    if (open) {
      band.left = std::min(band.left, left);
      band.right = std::max(band.right, right);
      band.bottom = y + 1;
    } else {
      band = {left, y, right, y + 1};
      open = true;
    }
  }
  // A band that reaches the last row has no equal row after it to close it.
  if (open) areas.push_back(band);
  return areas;
}

void copyArea(const std::uint8_t* from, std::uint8_t* to, const PixelRect& area) {
  const PixelRect clipped = onScreen(area);
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    const std::size_t at = std::size_t(y) * screenWidth + clipped.left;
    std::copy(from + at, from + at + (clipped.right - clipped.left), to + at);
  }
}

std::vector<PixelRect> catchUp(const std::uint8_t* now, std::uint8_t* shown) {
  std::vector<PixelRect> areas = changedAreas(now, shown);
  for (const PixelRect& area : areas) copyArea(now, shown, area);
  return areas;
}

}  // namespace zomp::common
