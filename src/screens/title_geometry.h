#pragma once
// Where the title screen draws and where its clicks count, in screen pixels; the art
// generator draws the logo and the head to these places.
#include "frame/game_files.h"
#include "input/hit_rect.h"

namespace zomp {

// The logo (zomp.dta): its top-left corner and size.
inline constexpr int logoX = 220;
inline constexpr int logoY = 160;
inline constexpr int logoWidth = logoPicture.width;
inline constexpr int logoHeight = logoPicture.height;

// The head (head.dta), a square over the logo's box that every click on it turns.
inline constexpr int headX = 254;
inline constexpr int headY = 161;
inline constexpr int headSize = headPicture.width;
static_assert(headPicture.height == headSize, "the head turns in a square");

// Where a click counts (strictly inside): the head, and the start button that ends the
// screen.
inline constexpr HitRect headArea{260, 170, 320, 230};
inline constexpr HitRect startButtonArea{350, 260, 400, 310};

}  // namespace zomp
