#pragma once
// The places tests click, taken from the title's, the menu's and the board's geometry: the
// centre of a rectangle where a click counts (centreOf, input/hit_rect.h), and a place as a
// script writes it ("375 285").
#include <string>

#include "game/board_geometry.h"
#include "host/common/pointer_keys.h"
#include "input/hit_rect.h"
#include "screens/menu_geometry.h"
#include "screens/title_geometry.h"

namespace zomp::testing {

inline constexpr ScreenPlace head = centreOf(headArea);
inline constexpr ScreenPlace startButton = centreOf(startButtonArea);
// Items 1 to 4: new game, top ten, help, quit.
constexpr ScreenPlace menuItem(int item) {
  return centreOf(menuItemAreas[item - 1]);
}

// Wheels 0 to 2, left to right.
constexpr ScreenPlace wheel(int column) {
  return wheelCentre(column);
}
// The stores, where their keys press: the right one's area reaches into the board's, where one
// press both takes the store and turns wheel 2, so its place is the middle of its part beside
// the board.
inline constexpr ScreenPlace leftStore = common::leftStorePlace;
inline constexpr ScreenPlace rightStore = common::rightStorePlace;
inline constexpr ScreenPlace boardMenuButton = centreOf(menuButtonArea);

constexpr bool strictlyInside(ScreenPlace place, const HitRect& rect) {
  return place.x > rect.left && place.x < rect.right && place.y > rect.top && place.y < rect.bottom;
}
static_assert(strictlyInside(leftStore, leftStoreArea) && !strictlyInside(leftStore, boardArea) &&
                  strictlyInside(rightStore, rightStoreArea) &&
                  !strictlyInside(rightStore, boardArea),
              "a click on a store's place reaches the store and no wheel");
static_assert(strictlyInside(wheel(0), boardArea) && strictlyInside(wheel(2), boardArea),
              "a click on a wheel's middle reaches the board");

inline std::string point(ScreenPlace place) {
  return std::to_string(place.x) + " " + std::to_string(place.y);
}

}  // namespace zomp::testing
