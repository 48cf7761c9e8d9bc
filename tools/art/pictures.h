#pragma once
// Every picture of the game, drawn from code.
#include <string>
#include <vector>

#include "canvas.h"
#include "frame/game_files.h"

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
  GamePicture file;  // its name, size and the colour the game does not draw
  Canvas canvas;
};

// All fifteen, in the order of the game's file check, each of its file's size.
std::vector<NamedPicture> makeAllPictures();

}  // namespace zomp::art
