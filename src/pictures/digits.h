#pragma once
// Numbers drawn with the picture bank's digit images.
#include <cstdint>

#include "frame/game_files.h"

namespace zomp {

inline constexpr int digitWidth = digitPicture.strip.width;

// Draws `value` in decimal, right-aligned: its last digit starts at `lastDigitX`, the
// others run leftwards from there. Nothing to the left of the first digit is touched.
void putNumber(int lastDigitX, int y, std::uint16_t value);

}  // namespace zomp
