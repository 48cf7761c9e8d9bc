#include "screens/lose_screen.h"

#include <cstdint>

#include "frame/clock.h"
#include "frame/graphics.h"
#include "frame/keyboard.h"
#include "frame/text_file.h"
#include "input/mouse.h"

namespace zomp {
namespace {

constexpr int pictureX = 140;
constexpr int pictureY = 50;
constexpr int pictureWidth = 350;
constexpr int pictureHeight = 210;
constexpr std::uint8_t frameShowsThrough = 14;

}  // namespace

void showLoseScreen() {
  SetFillStyle(interleaveFill, 6);
  mouseHide();
  Bar(120, 50, 500, 270);  // the brown frame
  TextFile file = openForReading("LOSE.DTA");
  ioCheck();
  // Keys typed during the game do not close the screen; keys typed while it unrolls do.
  while (keyAvailable()) readKey();
  for (int row = 0; row < pictureHeight; ++row) {
    for (int column = 0; column < pictureWidth; ++column) {
      const std::uint8_t colour = readChar(file);
      ioCheck();
      if (colour != frameShowsThrough) PutPixel(pictureX + column, pictureY + row, colour);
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
