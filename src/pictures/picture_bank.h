#pragma once
// The small images the game draws again and again, captured once at start-up from their
// picture files and kept on the heap until shutdown.
#include <cstdint>

namespace zomp {

using Image = const std::uint8_t*;

extern Image wheelImage[3][3];  // [pose: upright, 30 degrees, 60 degrees][column]
extern Image lampImage[2];
extern Image ballImage[5];  // ball colours 1 to 4
extern Image digitImage[10];
extern Image stageImage[11];  // levels 1 to 10

void loadPictureBank();     // leaves the screen black and the fill solid black
void releasePictureBank();  // frees every image at once

}  // namespace zomp
