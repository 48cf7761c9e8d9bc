#pragma once
// The places tests click, taken from the title's, the menu's and the board's geometry: the
// centre of a rectangle where a click counts, and a point as a script writes it ("375 285").
#include <string>

#include "game/board_geometry.h"
#include "input/hit_rect.h"
#include "screens/menu_geometry.h"
#include "screens/title_geometry.h"

namespace zomp::testing {

struct Point {
  int x, y;
};

constexpr Point centreOf(const HitRect& area) {
  return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

inline constexpr Point startButton = centreOf(startButtonArea);
inline constexpr Point menuButton = centreOf(menuButtonArea);
inline constexpr Point leftStore = centreOf(leftStoreArea);
inline constexpr Point rightStore = centreOf(rightStoreArea);
// Items 1 to 4: new game, top ten, help, quit.
constexpr Point menuItem(int item) {
  return centreOf(menuItemAreas[item - 1]);
}

inline std::string point(Point place) {
  return std::to_string(place.x) + " " + std::to_string(place.y);
}

}  // namespace zomp::testing
