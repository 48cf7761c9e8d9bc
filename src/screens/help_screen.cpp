#include "screens/help_screen.h"

#include "frame/game_files.h"
#include "frame/notices.h"
#include "input/mouse.h"
#include "pictures/picture_file.h"

namespace zomp {

void showHelpScreen() {
  tellScreenShown(ShownScreen::help);
  mouseHide();
  clearScreen(0);
  drawPictureTransparent(0, 0, helpPicture.width, helpPicture.height, helpPicture.fileName());
  waitButtonPress();  // a click anywhere, with any button, closes it
}

}  // namespace zomp
