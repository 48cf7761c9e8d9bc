#pragma once
// The places on the screen where the game draws into our pictures. They are the game's own
// (game/board_geometry.h, screens/*_geometry.h); this adds only what the pictures alone need.
#include "game/board_geometry.h"
#include "pictures/digits.h"
#include "screens/menu_geometry.h"

namespace zomp::art {

struct Point {
  int x, y;
};

inline constexpr Point leftStore{leftStoreX, storeY};
inline constexpr Point rightStore{rightStoreX, storeY};
inline constexpr Point lampPlace{lampX, lampY};
inline constexpr Point scoreField{scoreLastDigitX - 3 * digitWidth, scoreY};  // four 16 x 20
inline constexpr Point stagePlace{stageX, stageY};                            // 41 x 11
inline constexpr int menuButton[4] = {menuButtonArea.left, menuButtonArea.top, menuButtonArea.right,
                                      menuButtonArea.bottom};

// The menu strip (menu.dta, screens/menu_geometry.h) opens over the button's plate, whose
// top edge lies under the strip's last rows.
inline constexpr int menuPlateTop = 396;

// The ball's top-left corner in a wheel slot, relative to the wheel picture's corner.
constexpr Point slotCorner(int pose, int slot) {
  return {slotPositions[pose][slot].dx, slotPositions[pose][slot].y - wheelTop};
}

// The ball picture is a disc of this radius about the centre of its 21 x 21 square.
inline constexpr double ballRadius = 9.6;

}  // namespace zomp::art
