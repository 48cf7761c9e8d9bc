#pragma once
// Every picture of the game, drawn from code.
#include <string>
#include <vector>

#include "canvas.h"

namespace zomp::art {

void drawBall(Canvas& canvas, int x, int y, int colour);
void drawDigit(Canvas& canvas, int x, int y, int digit);

Canvas makeBoard();           // mdispl.dta
Canvas makeLogo();            // zomp.dta
Canvas makeHead();            // head.dta
Canvas makeBalls();           // sferes.dta
Canvas makeMenu();            // menu.dta
Canvas makeLamp();            // time.dta
Canvas makeWheels(int pose);  // kol_gor.dta, kol_30.dta, kol_60.dta
Canvas makeLose();            // lose.dta
Canvas makeTopTen();          // top_ten.dta
Canvas makeQuit();            // quit.dta
Canvas makeHelp();            // help.dta
Canvas makeDigits();          // signs.dta
Canvas makeStages();          // stages.dta

struct NamedPicture {
  std::string file;
  Canvas canvas;
  int transparent;  // the colour the game does not draw, or -1
};

// All fifteen, in the order of the game's file check.
std::vector<NamedPicture> makeAllPictures();

}  // namespace zomp::art
