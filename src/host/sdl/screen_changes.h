#pragma once
// Where two pictures of the 640 x 480 screen differ: bands of changed rows, each with the
// columns from its first to its last change, so that a one-pixel change stays one pixel.
#include <cstdint>
#include <vector>

#include "host/sdl/scaler.h"

namespace zomp::sdl {

std::vector<PixelRect> changedAreas(const std::uint8_t* now, const std::uint8_t* before);

}  // namespace zomp::sdl
