#include "screens/lose_screen.h"

#include "frame/clock.h"
#include "frame/graphics.h"
#include "frame/keyboard.h"
#include "frame/notices.h"
#include "input/mouse.h"
#include "pictures/picture_file.h"
#include "screens/lose_geometry.h"

namespace zomp {

void showLoseScreen() {
  SetFillStyle(interleaveFill, 6);
  mouseHide();
  Bar(loseFrameLeft, loseFrameTop, loseFrameRight, loseFrameBottom);  // the brown frame
  const PictureFile picture(losePicture.fileName(), losePictureWidth, losePictureHeight);
  // Keys typed during the game do not close the screen; keys typed while it unrolls do.
  while (keyAvailable()) readKey();
  tellScreenShown(ShownScreen::lose);
  for (int row = 0; row < losePictureHeight; ++row) {
    picture.drawRow(losePictureX, losePictureY + row, row, loseSeeThrough);
    delayMs(10);  // the picture unrolls from the top
  }
  mouseShow();
  readKey();  // an extended key's second code stays for the next reader
  SetFillStyle(solidFill, 0);
}

}  // namespace zomp
