#include "screens/help_screen.h"

#include "frame/host.h"
#include "frame/notices.h"
#include "input/mouse.h"
#include "pictures/picture_file.h"

namespace zomp {

void showHelpScreen() {
  tellScreenShown(ShownScreen::help);
  mouseHide();
  clearScreen(0);
  drawPictureTransparent(0, 0, screenWidth, screenHeight, "Help.dta");  // the whole screen
  waitButtonPress();  // a click anywhere, with any button, closes it
}

}  // namespace zomp
