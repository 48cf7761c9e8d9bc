#pragma once
// The classic arrow of the mouse driver, in screen pixels: its tip is the hot spot.
#include <array>
#include <cstdint>
#include <string_view>

#include "host/common/output_rect.h"
#include "host/common/pixel_rect.h"

namespace zomp::common {

inline constexpr int arrowWidth = 11;
inline constexpr int arrowHeight = 18;

// 'X' outline (black), 'o' body (white), '.' transparent.
inline constexpr std::array<std::string_view, arrowHeight> arrowRows = {
    "X..........", "XX.........", "XoX........", "XooX.......", "XoooX......", "XooooX.....",
    "XoooooX....", "XooooooX...", "XoooooooX..", "XooooooooX.", "XoooooXXXXX", "XooXooX....",
    "XoX.XooX...", "XX..XooX...", "X....XooX..", ".....XooX..", "......XooX.", "......XXX..",
};

// The screen pixels the arrow covers with its tip at `tip`, wherever the tip is: empty when
// none of it is on the screen.
PixelRect arrowArea(ScreenPoint tip);
// The arrow drawn over a picture of the screen, as far as it lies on it.
void drawArrow(std::uint8_t* pixels, ScreenPoint tip);

}  // namespace zomp::common
