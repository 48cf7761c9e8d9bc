#include "screens/lose_screen.h"

#include <cstdint>

#include "frame/clock.h"
#include "frame/graphics.h"
#include "frame/keyboard.h"
#include "frame/text_file.h"
#include "input/mouse.h"
#include "screens/lose_geometry.h"

namespace zomp {

void showLoseScreen() {
  SetFillStyle(interleaveFill, 6);
  mouseHide();
  Bar(loseFrameLeft, loseFrameTop, loseFrameRight, loseFrameBottom);  // the brown frame
  TextFile file = openForReading("LOSE.DTA");
  ioCheck();
  // Keys typed during the game do not close the screen; keys typed while it unrolls do.
  while (keyAvailable()) readKey();
  for (int row = 0; row < losePictureHeight; ++row) {
    for (int column = 0; column < losePictureWidth; ++column) {
      const std::uint8_t colour = readChar(file);
      ioCheck();
      if (colour != loseSeeThrough) PutPixel(losePictureX + column, losePictureY + row, colour);
    }
    delayMs(10);  // the picture unrolls from the top
  }
  closeFile(file);
  ioCheck();
  mouseShow();
  readKey();  // an extended key's second code stays for the next reader
  SetFillStyle(solidFill, 0);
}

}  // namespace zomp
