#pragma once
// The files the game keeps beside it: the fifteen picture files, each with its size, the
// images it holds and the colour it is drawn without, and the high-score table. The
// start-up check tests the pictures in the order of `checkedPictures`; the build reads the
// names of this table (each `.name = "..."`) for the files the art generator must draw, and
// those marked `.words = true` for the English set. This is the one place a file of the game
// is named.
#include <array>
#include <string>
#include <string_view>

#include "frame/graphics.h"
#include "frame/language.h"

namespace zomp {

// Equal images side by side in one picture file, the first in its top-left corner.
struct PictureStrip {
  enum Direction { across, down };
  Direction direction = across;
  int count = 0;              // 0: the file is one picture
  int width = 0, height = 0;  // of one image

  // The top-left corner of image `i` (from 0) in the file.
  constexpr int x(int i) const { return direction == across ? width * i : 0; }
  constexpr int y(int i) const { return direction == down ? height * i : 0; }
};

// The pictures in English: those that hold words, drawn again at the same size with the same
// places and colours, under the same names in this folder beside the game's files. The
// pictures without words are one file for both languages.
inline constexpr std::string_view englishFolder = "en";

struct GamePicture {
  std::string_view name;  // as the start-up check names it
  bool words = false;     // holds words, so the English set has a picture of its own
  int width, height;
  int transparent = noSeeThrough;  // the colour not drawn, where it is drawn so
  PictureStrip strip = {};
  std::string_view openedAs = {};  // the spelling its screen opens it by, where another

  // The file in the set of a language, as the start-up check names it.
  std::string path(Language set) const { return inFolderOf(set, name); }
  // The spelling its screen opens it by, in the game's language.
  std::string fileName() const {
    return inFolderOf(gameLanguage, openedAs.empty() ? name : openedAs);
  }

 private:
  std::string inFolderOf(Language set, std::string_view file) const {
    if (!words || set == Language::russian) return std::string(file);
    return std::string(englishFolder) + '/' + std::string(file);
  }
};

inline constexpr GamePicture boardPicture{
    .name = "mdispl.dta", .words = true, .width = 640, .height = 480, .transparent = 0};
inline constexpr GamePicture logoPicture{
    .name = "zomp.dta", .words = true, .width = 201, .height = 156};
inline constexpr GamePicture headPicture{.name = "head.dta", .width = 68, .height = 68};
// Ball colours 1 to 4 from the top; the last column is no ball's.
inline constexpr GamePicture ballPicture{
    .name = "sferes.dta", .width = 22, .height = 84, .strip = {PictureStrip::down, 4, 21, 21}};
inline constexpr GamePicture menuPicture{
    .name = "menu.dta", .words = true, .width = 49, .height = 150, .transparent = 0};
// The lamp lit, then dark.
inline constexpr GamePicture lampPicture{
    .name = "time.dta", .width = 30, .height = 15, .strip = {PictureStrip::across, 2, 15, 15}};
// The wheels of columns 0 to 2 from the top, one file a pose: upright, 30 and 60 degrees.
inline constexpr std::array<GamePicture, 3> wheelPictures = {{
    {.name = "kol_gor.dta", .width = 72, .height = 216, .strip = {PictureStrip::down, 3, 72, 72}},
    {.name = "kol_30.dta", .width = 72, .height = 216, .strip = {PictureStrip::down, 3, 72, 72}},
    {.name = "kol_60.dta", .width = 72, .height = 216, .strip = {PictureStrip::down, 3, 72, 72}},
}};
inline constexpr GamePicture losePicture{.name = "lose.dta",
                                         .words = true,
                                         .width = 350,
                                         .height = 210,
                                         .transparent = 14,
                                         .openedAs = "LOSE.DTA"};
inline constexpr GamePicture topTenPicture{
    .name = "top_ten.dta", .words = true, .width = 202, .height = 274};
// Only looked for at start-up: the game never draws it.
inline constexpr GamePicture quitPicture{.name = "quit.dta", .width = 16, .height = 16};
inline constexpr GamePicture helpPicture{.name = "help.dta",
                                         .words = true,
                                         .width = 640,
                                         .height = 480,
                                         .transparent = 0,
                                         .openedAs = "Help.dta"};
// Digits 0 to 9 from the left.
inline constexpr GamePicture digitPicture{
    .name = "signs.dta", .width = 160, .height = 20, .strip = {PictureStrip::across, 10, 16, 20}};
// Stages 1 to 10 from the top.
inline constexpr GamePicture stagePicture{
    .name = "stages.dta", .width = 41, .height = 110, .strip = {PictureStrip::down, 10, 41, 11}};

// In the order of the start-up check.
inline constexpr std::array<GamePicture, 15> checkedPictures = {
    boardPicture,  logoPicture,      headPicture,      ballPicture,      menuPicture,
    lampPicture,   wheelPictures[0], wheelPictures[1], wheelPictures[2], losePicture,
    topTenPicture, quitPicture,      helpPicture,      digitPicture,     stagePicture,
};

// The ten best results: not checked at start-up, a missing one starts empty.
inline constexpr std::string_view highScoreFileName = "best.dta";

}  // namespace zomp
