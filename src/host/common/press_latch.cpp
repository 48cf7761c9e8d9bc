/*
 * Turns presses and releases into the button mask that queries see. A press sets its bit at once
 * and is owed two reports; a release that comes sooner is only marked due, and the query that
 * gives the last owed report carries it out.
 */
#include "host/common/press_latch.h"

#include <initializer_list>

namespace zomp::common {
namespace {
// Left 0, right 1, middle 2; callers pass only real buttons, as any other number would land on 2.
int indexOf(int button) {
  return button == 1 ? 0 : button == 2 ? 1 : 2;
}
// The driver knows three buttons: anything else a host is told of is no button of its.
bool isButton(int button) {
  return button == 1 || button == 2 || button == 4;
}
}  // namespace

void PressLatch::press(int button) {
  if (!isButton(button)) return;
  held_ |= button;
  // A new press cancels a release still due and starts the count anew.
  releaseDue_ &= ~button;
  reportsLeft_[indexOf(button)] = queriesPerPress;
}

void PressLatch::release(int button) {
  if (!isButton(button) || !(held_ & button)) return;
  if (reportsLeft_[indexOf(button)] > 0) {
    releaseDue_ |= button;
  } else {
    held_ &= ~button;
  }
}

void PressLatch::releaseAll() {
  for (const int button : {1, 2, 4}) release(button);
}

int PressLatch::query() {
  // Taken before the loop, so the query that applies a due release still reports the button held.
  const int answer = held_;
  for (const int button : {1, 2, 4}) {
    int& left = reportsLeft_[indexOf(button)];
    if (!(held_ & button) || left == 0) continue;
    if (--left == 0 && (releaseDue_ & button)) {
      held_ &= ~button;
      releaseDue_ &= ~button;
    }
  }
  return answer;
}

bool PressLatch::pressOwed() const {
  for (const int button : {1, 2, 4}) {
    if ((held_ & button) && reportsLeft_[indexOf(button)] > 0) return true;
  }
  return false;
}

}  // namespace zomp::common
