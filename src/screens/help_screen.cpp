#include "screens/help_screen.h"

#include "input/mouse.h"
#include "pictures/picture_file.h"

namespace zomp {

void showHelpScreen() {
  mouseHide();
  clearScreen(0);
  drawPictureTransparent(0, 0, 640, 480, "Help.dta");
  waitButtonPress();  // a click anywhere, with any button, closes it
}

}  // namespace zomp
