#include "screens/menu.h"

#include "input/hit_rect.h"
#include "input/mouse.h"
#include "pictures/picture_file.h"

namespace zomp {

std::uint8_t showMenu() {
  mouseHide();
  drawPictureTransparent(78, 252, 49, 150, "menu.dta");
  // The four items one above the other; a click on a line between two of them picks none.
  HitRect items[4];
  setHitRect(items[0], 82, 257, 113, 294);
  setHitRect(items[1], 82, 294, 113, 328);
  setHitRect(items[2], 82, 328, 113, 362);
  setHitRect(items[3], 82, 362, 113, 397);
  mouseShow();
  std::uint8_t choice = 0;
  while (choice == 0) {
    std::int16_t buttons, x, y;
    waitClick(buttons, x, y);  // any button; the click that opened the menu must end first
    for (std::uint8_t item = 1; item <= 4; ++item) {
      if (pointInRect(items[item - 1], x, y)) choice = item;
    }
  }
  return choice;  // the menu stays on the screen
}

}  // namespace zomp
