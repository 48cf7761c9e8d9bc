// Where a tap clicks: on a target as it lands, on the nearest point inside a target it just
// missed, and where it landed when it missed every target of the screen by more than the reach.
#include "host/web/tap_targets.h"

#include <gtest/gtest.h>

#include "game/board_geometry.h"
#include "screens/menu_geometry.h"
#include "screens/title_geometry.h"

namespace zomp::web {
namespace {

using common::ScreenPoint;

// An area's edges lie outside it, so the nearest point inside is one pixel in: left + 1 or right -
// 1. Only the targets of the shown screen count, which is why the stores behind the menu and the
// menu button's place on the title leave the tap where it landed.
TEST(TapTargets, ATapThatJustMissesATargetClicksInsideIt) {
  // Measured in a straight line to the point inside, and inclusive. From left - 12 to left + 1 is
  // 13, which still hits; from left - 13 it is 14, which misses. Off a corner, 6 pixels out is 7
  // on each axis, about 9.9, and hits; 10 out is 11 on each, about 15.6, and misses.
  const double reach = 13;
  const ScreenPoint start{centreOf(startButtonArea).x, centreOf(startButtonArea).y};
  // The rows for the wheels and the right store borrow this height and expect it unchanged, so it
  // must lie inside those areas as well.
  const ScreenPoint store{centreOf(leftStoreArea).x, centreOf(leftStoreArea).y};
  const struct {
    const char* what;
    ShownScreen shown;
    // A miss expects the same point twice. Between two targets the nearer wins, and on the line
    // shared by two menu items, one pixel from both, the upper one does.
    ScreenPoint at, clicked;
  } taps[] = {
      {"on the start button", ShownScreen::title, start, start},
      {"left of the start button",
       ShownScreen::title,
       {startButtonArea.left - 12, start.y},
       {startButtonArea.left + 1, start.y}},
      {"on its edge, which is outside",
       ShownScreen::title,
       {startButtonArea.left, start.y},
       {startButtonArea.left + 1, start.y}},
      {"beyond the reach",
       ShownScreen::title,
       {startButtonArea.left - 13, start.y},
       {startButtonArea.left - 13, start.y}},
      {"off a corner, within the reach on each axis",
       ShownScreen::title,
       {startButtonArea.right + 10, startButtonArea.bottom + 10},
       {startButtonArea.right + 10, startButtonArea.bottom + 10}},
      {"off a corner, within the reach",
       ShownScreen::title,
       {startButtonArea.right + 6, startButtonArea.bottom + 6},
       {startButtonArea.right - 1, startButtonArea.bottom - 1}},
      {"the board's menu button's place on the title",
       ShownScreen::title,
       {menuButtonArea.left - 5, centreOf(menuButtonArea).y},
       {menuButtonArea.left - 5, centreOf(menuButtonArea).y}},
      {"above the left store",
       ShownScreen::board,
       {store.x, leftStoreArea.top - 8},
       {store.x, leftStoreArea.top + 1}},
      {"between the left store and the wheels, nearer the wheels",
       ShownScreen::board,
       {boardArea.left - 3, store.y},
       {boardArea.left + 1, store.y}},
      {"right of the right store",
       ShownScreen::board,
       {rightStoreArea.right + 4, store.y},
       {rightStoreArea.right - 1, store.y}},
      {"below a wheel",
       ShownScreen::board,
       {wheelCentre(1).x, boardArea.bottom + 7},
       {wheelCentre(1).x, boardArea.bottom - 1}},
      {"left of the menu button",
       ShownScreen::board,
       {menuButtonArea.left - 9, centreOf(menuButtonArea).y},
       {menuButtonArea.left + 1, centreOf(menuButtonArea).y}},
      {"the board's stores behind the menu",
       ShownScreen::menu,
       {leftStoreArea.left - 3, store.y},
       {leftStoreArea.left - 3, store.y}},
      {"right of the menu's top ten",
       ShownScreen::menu,
       {menuItemAreas[1].right + 10, centreOf(menuItemAreas[1]).y},
       {menuItemAreas[1].right - 1, centreOf(menuItemAreas[1]).y}},
      {"on the line between two items: the upper",
       ShownScreen::menu,
       {centreOf(menuItemAreas[1]).x, menuItemAreas[1].bottom},
       {centreOf(menuItemAreas[1]).x, menuItemAreas[1].bottom - 1}},
      {"help takes a tap anywhere", ShownScreen::help, {3, 3}, {3, 3}},
      {"the lose screen takes it as a key",
       ShownScreen::lose,
       {startButtonArea.left - 2, start.y},
       {startButtonArea.left - 2, start.y}},
  };
  for (const auto& tap : taps) {
    EXPECT_EQ(tapTarget(tap.shown, tap.at, reach), tap.clicked) << tap.what;
  }
}

}  // namespace
}  // namespace zomp::web
