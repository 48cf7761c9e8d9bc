#pragma once
// Every picture of the game, drawn from code.
#include <string>
#include <vector>

#include "canvas.h"
#include "frame/game_files.h"
#include "frame/language.h"

namespace zomp::art {

void drawBall(Canvas& canvas, int x, int y, int colour);
void drawDigit(Canvas& canvas, int x, int y, int digit);

// The pictures with words are drawn in the language of a set, the same but for the words.
Canvas makeBoard(Language set = Language::russian);   // mdispl.dta
Canvas makeLogo(Language set = Language::russian);    // zomp.dta
Canvas makeHead();                                    // head.dta
Canvas makeBalls();                                   // sferes.dta
Canvas makeMenu(Language set = Language::russian);    // menu.dta
Canvas makeLamp();                                    // time.dta
Canvas makeWheels(int pose);                          // kol_gor.dta, kol_30.dta, kol_60.dta
Canvas makeLose(Language set = Language::russian);    // lose.dta
Canvas makeTopTen(Language set = Language::russian);  // top_ten.dta
Canvas makeQuit();                                    // quit.dta
Canvas makeHelp(Language set = Language::russian);    // help.dta
Canvas makeDigits();                                  // signs.dta
Canvas makeStages();                                  // stages.dta

struct NamedPicture {
  GamePicture file;  // its name, size and the colour the game does not draw
  Canvas canvas;
};

// All fifteen of a language's set, in the order of the game's file check, each of its file's
// size; those without words are the same in both sets.
std::vector<NamedPicture> makeAllPictures(Language set = Language::russian);

// A text of a picture in the language of its set, in the game's code page.
std::string words(Language set, std::string_view russian, std::string_view english);

}  // namespace zomp::art
