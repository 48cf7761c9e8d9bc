#pragma once
// Where the lose screen draws, in screen pixels, and the colour of its picture that it leaves
// undrawn; the art generator paints the picture to this size and with that colour.
#include <cstdint>

#include "frame/game_files.h"

namespace zomp {

// The brown frame, corners included.
inline constexpr int loseFrameLeft = 120;
inline constexpr int loseFrameTop = 50;
inline constexpr int loseFrameRight = 500;
inline constexpr int loseFrameBottom = 270;

// The picture (lose.dta) inside the frame: top-left corner and size.
inline constexpr int losePictureX = 140;
inline constexpr int losePictureY = 50;
inline constexpr int losePictureWidth = losePicture.width;
inline constexpr int losePictureHeight = losePicture.height;

// The picture's colour that is not drawn, so that the frame shows through it.
inline constexpr std::uint8_t loseSeeThrough = losePicture.transparent;

}  // namespace zomp
