#pragma once
// The pointer's keys (pointer_keys.h) on their way to the game, as clicks: the arrow goes to
// the key's place, its button goes down there and comes up with the key. A key held down is a
// button held down, which on the board turns the wheel again as each turn ends.
// A press waits until the game's last query found the buttons up on the screen it shows: one
// that came while the game was drawing that screen would else be taken for a button held from
// before and waited out. Keys pressed one after another are each a click of their own.
#include <deque>
#include <optional>

#include "frame/notices.h"
#include "host/common/output_rect.h"
#include "host/common/pointer_keys.h"
#include "host/common/press_latch.h"

namespace zomp::common {

class KeyClicks {
 public:
  explicit KeyClicks(PressLatch& buttons) : buttons_(buttons) {}

  void screenShown(ShownScreen shown);
  void screenGone();  // a name is stored: no screen until the next one is told

  // True when the key is the pointer's on the screen shown: the host gives it to the game no
  // more. A key that repeats, held down, does nothing more. `pointer`: where the arrow is.
  bool keyDown(KeyPlace key, bool repeated, ScreenPoint pointer);
  void keyUp(KeyPlace key);
  void allKeysUp();  // the window or the page lost the focus

  // Around each button query of the game: a press waiting goes to the buttons before it, once
  // the game has seen them up.
  void beforeQuery();
  void queried(int buttons);
  // A press goes to the buttons at the next query: the host must not sleep before it.
  bool pressDue() const { return !waiting_.empty() && upSeen_; }

  // Where the last key put the arrow, until the pointer moves.
  std::optional<ScreenPoint> arrow() const { return arrow_; }
  void pointerMoved() { arrow_.reset(); }

 private:
  struct Press {
    KeyPlace key = KeyPlace::none;
    ScreenPoint at;
    int button = 0;
    bool up = false;  // the key came up before its press went to the buttons
  };
  void release();

  PressLatch& buttons_;
  std::optional<ShownScreen> shown_;
  std::deque<Press> waiting_;
  std::optional<Press> held_;  // its button is down
  bool upSeen_ = false;        // the game's last query found the buttons up, on this screen
  std::optional<ScreenPoint> arrow_;
};

}  // namespace zomp::common
