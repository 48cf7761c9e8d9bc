/*
 * Draws a number from its digit pictures, which the picture bank must have loaded.
 */
#include "pictures/digits.h"

#include <string>

#include "frame/graphics.h"
#include "pictures/picture_bank.h"

namespace zomp {

void putNumber(int lastDigitX, int y, std::uint16_t value) {
  const std::string digits = std::to_string(value);
  const int n = static_cast<int>(digits.size());
  // For 250 at x = 100, the 0 goes to 100, the 5 to 84 and the 2 to 68.
  for (int j = n; j >= 1; --j) {
    PutImage(lastDigitX - digitWidth * (n - j), y, digitImage[digits[j - 1] - '0'], copyPut);
  }
}

}  // namespace zomp
