#pragma once
// Where two pictures of the 640 x 480 screen differ: bands of changed rows, each with the
// columns from its first to its last change, so that a one-pixel change stays one pixel. The
// window and the page present only those. Whatever area they are given, they touch only the
// screen's pixels.
#include <cstdint>
#include <vector>

#include "host/common/pixel_rect.h"

namespace zomp::common {

// The part of `area` that lies on the screen (empty when none does).
PixelRect onScreen(const PixelRect& area);

std::vector<PixelRect> changedAreas(const std::uint8_t* now, const std::uint8_t* before);

// The area's pixels of one picture of the screen, into another; only its part on the screen.
void copyArea(const std::uint8_t* from, std::uint8_t* to, const PixelRect& area);

// What a host does to show the screen: the areas where `now` differs from what it `shown`
// last, copied into `shown`, which then equals `now`.
std::vector<PixelRect> catchUp(const std::uint8_t* now, std::uint8_t* shown);

}  // namespace zomp::common
