#include "screens/title_screen.h"

#include <cstdint>

#include "frame/graphics.h"
#include "frame/host.h"
#include "frame/notices.h"
#include "frame/text_file.h"
#include "input/hit_rect.h"
#include "input/mouse.h"
#include "pictures/picture_file.h"
#include "screens/title_geometry.h"

namespace zomp {

void drawHead(int motion) {
  TextFile file = openForReading(headPicture.fileName());
  ioCheck();
  // The file is read in storage order; each motion sends byte (r, c) to its own pixel, so
  // the new face sweeps over the old one in that motion's direction.
  for (int r = 0; r < headSize; ++r) {
    for (int c = 0; c < headSize; ++c) {
      const std::uint8_t colour = readChar(file);
      ioCheck();
      switch (motion) {
        case 1: PutPixel(headX + c, headY + r, colour); break;
        case 2: PutPixel(headX + headSize - 1 - r, headY + c, colour); break;
        case 3: PutPixel(headX + c, headY + headSize - 1 - r, colour); break;
        default: PutPixel(headX + r, headY + c, colour); break;
      }
    }
    host().pictureRowDrawn(headSize);
  }
  closeFile(file);
  ioCheck();
}

void showTitleScreen() {
  int headMotion = 1;
  bool done = false;
  tellScreenShown(ShownScreen::title);
  drawPicture(logoX, logoY, logoWidth, logoHeight, logoPicture.fileName());
  mouseShow();
  while (!done) {
    std::int16_t buttons, x, y;
    waitClick(buttons, x, y);  // any button clicks
    if (pointInRect(headArea, x, y)) {
      headMotion = headMotion % 4 + 1;
      mouseHide();
      drawHead(headMotion);
      mouseShow();
    }
    if (pointInRect(startButtonArea, x, y)) done = true;
  }
}

}  // namespace zomp
