/*
 * Clears the whole picture to colour 0, then copies font bitmaps cell by cell, cutting off
 * whatever would cross the right or bottom edge instead of wrapping or scrolling.
 */
#include "host/sdl/console_picture.h"

#include <algorithm>

#include "frame/font866.h"

namespace zomp::sdl {

void drawConsoleLines(Screen& screen, const std::vector<std::string>& lines) {
  constexpr std::uint8_t lightGrey = 7;
  std::fill(screen.pixels.begin(), screen.pixels.end(), 0);
  int top = consoleMargin;
  for (const std::string& line : lines) {
    if (top + 8 > screenHeight) break;
    int left = consoleMargin;
    for (const char c : line) {
      if (left + 8 > screenWidth) break;
      // The cast keeps bytes from 0x80 up, negative where char is signed, from indexing before the
      // table.
      const Glyph& glyph = font866[static_cast<unsigned char>(c)];
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
          if (glyph[y] & (0x80 >> x)) screen.pixels[(top + y) * screenWidth + left + x] = lightGrey;
        }
      }
      left += 8;
    }
    top += consoleLineHeight;
  }
  ++screen.version;
}

}  // namespace zomp::sdl
