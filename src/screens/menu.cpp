#include "screens/menu.h"

#include "frame/notices.h"
#include "input/hit_rect.h"
#include "input/mouse.h"
#include "pictures/picture_file.h"
#include "screens/menu_geometry.h"

namespace zomp {

std::uint8_t showMenu() {
  tellScreenShown(ShownScreen::menu);
  mouseHide();
  drawPictureTransparent(menuX, menuY, menuWidth, menuHeight, menuPicture.fileName());
  mouseShow();
  std::uint8_t choice = 0;
  while (choice == 0) {
    std::int16_t buttons, x, y;
    waitClick(buttons, x, y);  // any button; the click that opened the menu must end first
    for (std::uint8_t item = 1; item <= 4; ++item) {
      if (pointInRect(menuItemAreas[item - 1], x, y)) choice = item;
    }
  }
  return choice;  // the menu stays on the screen
}

}  // namespace zomp
