#pragma once
// The places tests click, taken from the title's and the menu's geometry: the
// centre of a rectangle where a click counts (centreOf, input/hit_rect.h), and a place as a
// script writes it ("375 285").
#include <string>

#include "input/hit_rect.h"
#include "screens/menu_geometry.h"
#include "screens/title_geometry.h"

namespace zomp::testing {

inline constexpr ScreenPlace startButton = centreOf(startButtonArea);
// Items 1 to 4: new game, top ten, help, quit.
constexpr ScreenPlace menuItem(int item) {
  return centreOf(menuItemAreas[item - 1]);
}

inline std::string point(ScreenPlace place) {
  return std::to_string(place.x) + " " + std::to_string(place.y);
}

}  // namespace zomp::testing
