#pragma once
// The two player robots.
#include <cstdint>
#include <random>

#include "soak/robot_machine.h"

namespace zomp::soak {

// Plays at random from a fixed seed: clicks of either or both buttons on the wheels, the
// stores, the menu button, the menu's items, the title's start and anywhere else, held for a
// moment or long; Space, Esc, Enter, Backspace, letters of a name in both alphabets and
// extended keys; and pauses of up to half a minute.
class RandomPlayer {
 public:
  explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}
  void operator()(RobotMachine& machine);

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  void click(RobotMachine& machine);
  void key(RobotMachine& machine);

  std::mt19937 random_;
  long long nextAt_ = 0;
  long long releaseAt_ = -1;
};

// Plays to sort: when no wheel turns it tries every quarter turn two moves deep on a copy of
// the board and takes the one that sorts most and keeps the queues short; below level 8 it
// clears clogged wheels with Space. It answers the lose screen and the name entry with Enter.
class SortingPlayer {
 public:
  void operator()(RobotMachine& machine);

 private:
  long long nextAt_ = 0;
  long long releaseAt_ = -1;
  long long enterAt_ = 0;
};

}  // namespace zomp::soak
