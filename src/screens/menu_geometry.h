#pragma once
// Where the pop-up menu draws and where its clicks count, in screen pixels; the art
// generator draws the menu's keys inside these rectangles.
#include "frame/game_files.h"
#include "input/hit_rect.h"

namespace zomp {

// The menu (menu.dta), over the board above its menu button: top-left corner and size.
inline constexpr int menuX = 78;
inline constexpr int menuY = 252;
inline constexpr int menuWidth = menuPicture.width;
inline constexpr int menuHeight = menuPicture.height;

// Where a click picks an item (strictly inside): new game, top ten, help and quit, one above
// the other. Neighbours share an edge, so a click on the line between two picks neither.
inline constexpr HitRect menuItemAreas[4] = {
    {82, 257, 113, 294},
    {82, 294, 113, 328},
    {82, 328, 113, 362},
    {82, 362, 113, 397},
};

}  // namespace zomp
