#include "host/common/key_clicks.h"

namespace zomp::common {

void KeyClicks::screenShown(ShownScreen shown) {
  shown_ = shown;
  waiting_.clear();  // presses for the screen before
  upSeen_ = false;
}

void KeyClicks::screenGone() {
  shown_.reset();
  waiting_.clear();
}

bool KeyClicks::keyDown(KeyPlace key, bool repeated, ScreenPoint pointer) {
  if (!shown_) return false;
  const std::optional<PointerKey> meant = pointerKey(*shown_, key, pointer);
  if (!meant) return false;
  if (repeated) return true;
  if (meant->button == 0) {
    arrow_ = meant->at;
    return true;
  }
  // A new key ends the press of the one before: the mouse has one place.
  release();
  waiting_.push_back({key, meant->at, meant->button, false});
  return true;
}

void KeyClicks::keyUp(KeyPlace key) {
  if (held_ && held_->key == key) {
    release();
    return;
  }
  for (Press& press : waiting_) {
    if (press.key == key) press.up = true;
  }
}

void KeyClicks::allKeysUp() {
  release();
  for (Press& press : waiting_) press.up = true;
}

void KeyClicks::release() {
  if (!held_) return;
  buttons_.release(held_->button);  // held all the same until the game has read the press
  held_.reset();
}

void KeyClicks::beforeQuery() {
  if (!upSeen_ || waiting_.empty()) return;
  const Press press = waiting_.front();
  waiting_.pop_front();
  upSeen_ = false;
  arrow_ = press.at;
  buttons_.press(press.button);
  if (press.up) {
    buttons_.release(press.button);
  } else {
    held_ = press;
  }
}

void KeyClicks::queried(int buttons) {
  upSeen_ = buttons == 0;
}

}  // namespace zomp::common
