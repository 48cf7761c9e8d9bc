#pragma once
// The classic arrow of the mouse driver, in screen pixels: its tip is the hot spot.
#include <array>
#include <string_view>

namespace zomp::common {

inline constexpr int arrowWidth = 11;
inline constexpr int arrowHeight = 18;

// 'X' outline (black), 'o' body (white), '.' transparent.
inline constexpr std::array<std::string_view, arrowHeight> arrowRows = {
    "X..........", "XX.........", "XoX........", "XooX.......", "XoooX......", "XooooX.....",
    "XoooooX....", "XooooooX...", "XoooooooX..", "XooooooooX.", "XoooooXXXXX", "XooXooX....",
    "XoX.XooX...", "XX..XooX...", "X....XooX..", ".....XooX..", "......XooX.", "......XXX..",
};

}  // namespace zomp::common
