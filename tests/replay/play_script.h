#pragma once
// The scripts the benchmarks play on the scripted machine.
#include <string>

#include "support/screen_places.h"

namespace zomp::bench {

using testing::point;
using testing::startButton;
using testing::wheel;

// Play of `minutes`: a turn of one wheel or another every 0.4 s, Space now and then; a lost
// game's screens are clicked away and the next game begins.
inline std::string playScript(int minutes) {
  std::string text = "wait 0.5\nclick 1 " + point(startButton) + "\n";
  const char* turns[] = {"1 240 240", "2 320 240", "1 400 240", "2 240 240", "1 320 240"};
  const int steps = minutes * 60 * 10 / 4;
  for (int i = 0; i < steps; ++i) {
    text += std::string("click ") + turns[i % 5] + "\nwait 0.3\n";
    if (i % 97 == 96) text += "key 32\n";
  }
  return text;
}

// Play as the window records it, for `minutes`: the pointer glides over the wheels all the
// time, moved every 50 ms, and turns one every 0.4 s; Enter every few seconds clicks a lost
// game's screen away. Most of a window's recording is the pointer's moves and the clock's
// hundredths, and so is this one's.
inline std::string windowLikeScript(int minutes) {
  std::string text = "wait 0.5\nclick 1 " + point(startButton) + "\n";
  const int turns = minutes * 60 * 10 / 4;
  for (int turn = 0; turn < turns; ++turn) {
    const ScreenPlace at = wheel(turn % 3);
    for (int step = 0; step < 5; ++step) {
      text += "move " + std::to_string(at.x - 20 + 8 * step) + " " +
              std::to_string(at.y - 10 + 4 * step) + "\nwait 0.05\n";
    }
    text += std::string("click ") + (turn % 2 ? "2 " : "1 ") + point(at) + "\nwait 0.15\n";
    if (turn % 10 == 9) text += "key 13\n";
  }
  return text;
}

}  // namespace zomp::bench
