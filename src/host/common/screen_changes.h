#pragma once
// Where two pictures of the 640 x 480 screen differ: bands of changed rows, each with the
// columns from its first to its last change, so that a one-pixel change stays one pixel. The
// window and the page present only those.
#include <cstdint>
#include <vector>

#include "host/common/pixel_rect.h"

namespace zomp::common {

std::vector<PixelRect> changedAreas(const std::uint8_t* now, const std::uint8_t* before);

// The area's pixels of one picture of the screen, into another.
void copyArea(const std::uint8_t* from, std::uint8_t* to, const PixelRect& area);

}  // namespace zomp::common
