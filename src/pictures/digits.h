#pragma once
// Numbers drawn with the picture bank's digit images.
#include <cstdint>

namespace zomp {

inline constexpr int digitWidth = 16;  // each digit image is 16 x 20

// Draws `value` in decimal, right-aligned: its last digit starts at `lastDigitX`, the
// others run leftwards from there. Nothing to the left of the first digit is touched.
void putNumber(int lastDigitX, int y, std::uint16_t value);

}  // namespace zomp
