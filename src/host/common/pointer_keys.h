#pragma once
// The keys that stand for the pointer, so that the whole game plays without a mouse: on each
// screen that waits for a click, a key of its own presses a button where that click would.
// The host does the pressing, so the game is the same and a recording replays as made.
// Keys are known by their place on the keyboard, whatever the layout types on it.
#include <optional>

#include "frame/notices.h"
#include "game/board_geometry.h"
#include "host/common/output_rect.h"
#include "input/hit_rect.h"

namespace zomp::common {

enum class KeyPlace {
  none,   // a modifier, a key of the window or the browser, or one held with Ctrl, Alt or the
          // system key: never the pointer's
  other,  // any other key
  enter,
  space,
  escape,
  arrowLeft,
  arrowRight,
  arrowUp,
  arrowDown,
  digit1,  // the row's digits and the keypad's, 1 to 9 in turn
  digit2,
  digit3,
  digit4,
  digit5,
  digit6,
  digit7,
  digit8,
  digit9,
  a,
  s,
  d,
  q,
  w,
  e,
  z,
  c,
};

struct PointerKey {
  ScreenPoint at;  // where the arrow goes
  int button = 0;  // pressed there: 1 left, 2 right; 0, the arrow only moves
};

// What the key does on the screen shown, with the arrow now at `pointer`: nothing (the game
// gets it as a key) where the screen reads keys itself or the key has no meaning there.
//   title: Enter or Space press the start button;
//   board: A, S, D press the left button on the left, middle and right wheel, Q, W, E the
//          right button; Z and C the left and the right store (Space and Esc stay the game's);
//   menu:  1 to 4 press that item; the arrows move the arrow to the next item or the one
//          before (from none, the first or the last), and Enter presses the item under it;
//   help:  every key presses where the arrow is.
std::optional<PointerKey> pointerKey(ShownScreen shown, KeyPlace key, ScreenPoint pointer);

// Where a key presses on the board besides the wheels' middles (wheelCentre): the middle of
// each store's part beside the wheels (the right store's area reaches into the board's, where one
// press would also turn the right wheel).
inline constexpr ScreenPlace leftStorePlace = centreOf(leftStoreArea);
inline constexpr ScreenPlace rightStorePlace =
    centreOf({boardArea.right, rightStoreArea.top, rightStoreArea.right, rightStoreArea.bottom});

}  // namespace zomp::common
