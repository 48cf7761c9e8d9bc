/*
 * Translates a key, by the screen shown, into a place for the pointer and a button to press there.
 * Button 0 moves the arrow without a press; no result means that the key is not the pointer's.
 * Nothing is remembered between calls: on the menu the selected item is whichever one the arrow
 * lies on.
 */
#include "host/common/pointer_keys.h"

#include <iterator>

#include "screens/menu_geometry.h"
#include "screens/title_geometry.h"

namespace zomp::common {
namespace {

constexpr int leftButton = 1;
constexpr int rightButton = 2;
constexpr int menuItems = static_cast<int>(std::size(menuItemAreas));

ScreenPoint pointOf(ScreenPlace place) {
  return {place.x, place.y};
}

PointerKey pressAt(ScreenPlace place, int button = leftButton) {
  return {pointOf(place), button};
}

// The menu's item under the arrow, 0 to 3, or -1.
int itemUnder(ScreenPoint pointer) {
  // Where areas share a point, the lower index wins.
  for (int item = 0; item < menuItems; ++item) {
    if (pointInRect(menuItemAreas[item], pointer.x, pointer.y)) return item;
  }
  return -1;
}

std::optional<PointerKey> onBoard(KeyPlace key) {
  switch (key) {
    case KeyPlace::a: return pressAt(wheelCentre(0));
    case KeyPlace::s: return pressAt(wheelCentre(1));
    case KeyPlace::d: return pressAt(wheelCentre(2));
    case KeyPlace::q: return pressAt(wheelCentre(0), rightButton);
    case KeyPlace::w: return pressAt(wheelCentre(1), rightButton);
    case KeyPlace::e: return pressAt(wheelCentre(2), rightButton);
    case KeyPlace::z: return pressAt(leftStorePlace);
    case KeyPlace::c: return pressAt(rightStorePlace);
    default: return std::nullopt;
  }
}

std::optional<PointerKey> onMenu(KeyPlace key, ScreenPoint pointer) {
  const int under = itemUnder(pointer);
  const auto item = [](int index) { return pressAt(centreOf(menuItemAreas[index])); };
  const auto moveTo = [&](int index) {
    // Adding menuItems first keeps the remainder from going negative: with four items, up from
    // item 0 gives (-1 + 4) % 4 = 3, and down from item 3 gives 8 % 4 = 0.
    PointerKey move = item((index + menuItems) % menuItems);
    move.button = 0;
    return move;
  };
  // Relies on digit1 to digit9 being consecutive in KeyPlace. Digits past the last item are not
  // the pointer's.
  if (key >= KeyPlace::digit1 && key <= KeyPlace::digit9) {
    const int index = static_cast<int>(key) - static_cast<int>(KeyPlace::digit1);
    if (index < menuItems) return item(index);
    return std::nullopt;
  }
  switch (key) {
    case KeyPlace::arrowRight:
    // Off the items `under` is -1, so this goes to item 0.
    case KeyPlace::arrowDown: return moveTo(under + 1);
    case KeyPlace::arrowLeft:
    // Off the items the last one is named outright: -1 - 1 would wrap to the last but one.
    case KeyPlace::arrowUp: return moveTo(under < 0 ? menuItems - 1 : under - 1);
    case KeyPlace::enter:
      // Only over an item; else the key is the menu's all the same, and presses nothing: kept
      // for later, it would end the next top ten at once.
      if (under < 0) return PointerKey{pointer, 0};
      return item(under);
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<PointerKey> pointerKey(ShownScreen shown, KeyPlace key, ScreenPoint pointer) {
  // Checked ahead of the screens because help takes whatever key comes as a click.
  if (key == KeyPlace::none) return std::nullopt;
  switch (shown) {
    case ShownScreen::title:
      if (key == KeyPlace::enter || key == KeyPlace::space)
        return pressAt(centreOf(startButtonArea));
      return std::nullopt;
    case ShownScreen::board: return onBoard(key);
    case ShownScreen::menu: return onMenu(key, pointer);
    // The click lands where the arrow already is, so the arrow does not jump.
    case ShownScreen::help: return PointerKey{pointer, leftButton};
    case ShownScreen::lose:
    case ShownScreen::topTen:
    case ShownScreen::nameEntry: return std::nullopt;  // they read keys themselves
  }
  return std::nullopt;
}

}  // namespace zomp::common
