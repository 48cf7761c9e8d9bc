/*
 * Simulates a machine whose time passes only in tick(). Key checks, mouse reads, delays and
 * console reads all go through it, and it applies the timetable's due mouse and key changes before
 * the caller looks at them. takeKey() and the time query leave the clock alone.
 */
#include "support/fake_host.h"

#include <algorithm>

namespace zomp::testing {

FakeHost::FakeHost() {
  attachHost(*this);
}

void FakeHost::mouseAt(long long atMs, MouseState state) {
  timetable_.push_back({atMs, [state](FakeHost& h) { h.mouse = state; }});
}

void FakeHost::keysAt(long long atMs, std::vector<std::uint8_t> codes) {
  timetable_.push_back(
      {atMs, [codes](FakeHost& h) { h.keys.insert(h.keys.end(), codes.begin(), codes.end()); }});
}

void FakeHost::tick() {
  // Turns a program that waits forever into an exception.
  if (++polls_ > pollLimit) throw PollLimitReached();
  ++clockMs;
  // Due entries run in the order they were scheduled.
  for (auto it = timetable_.begin(); it != timetable_.end();) {
    // An entry scheduled for a time already past runs at the next tick.
    if (it->at <= clockMs) {
      // Moved out first, because erase destroys the entry that holds it.
      auto action = std::move(it->action);
      it = timetable_.erase(it);
      action(*this);
    } else {
      ++it;
    }
  }
  if (onPoll) onPoll(*this);
}

std::string FakeHost::startGraphics() {
  // An empty problem text means success; otherwise graphicsOn is left as it was.
  if (graphicsProblem.empty()) graphicsOn = true;
  return graphicsProblem;
}

bool FakeHost::keyWaiting() {
  tick();
  return !keys.empty();
}

std::uint8_t FakeHost::takeKey() {
  if (keys.empty()) return 0;
  const std::uint8_t code = keys.front();
  keys.pop_front();
  return code;
}

void FakeHost::setCursorVisible(bool visible) {
  cursorVisible = visible;
  ++cursorCalls;
}

MouseState FakeHost::readMouse() {
  tick();
  ++mouseReads;
  return mouse;
}

int FakeHost::hundredthsSinceMidnight() {
  // The clock itself runs on past midnight; only this reading wraps, so 86,400,000 ms gives 0
  // again.
  return static_cast<int>(clockMs % (24LL * 3600 * 1000) / 10);
}

void FakeHost::delay(int milliseconds) {
  // Single steps let timetable entries fall due inside the delay, and each counts towards
  // pollLimit: delay(500) uses 500 polls.
  for (int i = 0; i < milliseconds; ++i) tick();
}

void FakeHost::readConsoleLine() {
  ++consoleReads;
  for (;;) {
    tick();
    while (!keys.empty()) {
      const std::uint8_t code = keys.front();
      keys.pop_front();
      // Keys queued behind the Enter stay for the next reader.
      if (code == 13) return;
    }
  }
}

void FakeHost::setClock(int hour, int minute, int second, int hundredth) {
  clockMs = ((hour * 60LL + minute) * 60 + second) * 1000 + hundredth * 10;
}

}  // namespace zomp::testing
