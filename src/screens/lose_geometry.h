#pragma once
// Where the lose screen draws, in screen pixels, and the colour of its picture that it leaves
// undrawn; the art generator paints the picture to this size and with that colour.
#include <cstdint>

namespace zomp {

// The brown frame, corners included.
inline constexpr int loseFrameLeft = 120;
inline constexpr int loseFrameTop = 50;
inline constexpr int loseFrameRight = 500;
inline constexpr int loseFrameBottom = 270;

// The picture (lose.dta) inside the frame: top-left corner and size.
inline constexpr int losePictureX = 140;
inline constexpr int losePictureY = 50;
inline constexpr int losePictureWidth = 350;
inline constexpr int losePictureHeight = 210;

// The picture's colour that is not drawn, so that the frame shows through it.
inline constexpr std::uint8_t loseSeeThrough = 14;

}  // namespace zomp
