#pragma once
// The scripted machine with a player robot at its controls: at every question to the
// keyboard or the mouse the robot may press or release buttons and type keys, seeing the
// screen and the state of play.
#include <cstdint>
#include <functional>

#include "host/script/script_host.h"

namespace zomp::soak {

class RobotMachine;

// Decides what the robot does; called at every question to the keyboard or the mouse.
using Player = std::function<void(RobotMachine&)>;

// Thrown out of the program when the robot has played enough.
struct EnoughPlayed {};

class RobotMachine : public script::ScriptHost {
 public:
  // Starts at `startMilliseconds` after midnight; after `budgetMilliseconds` of the machine's
  // clock the run stops (ScriptFinished). Attaches itself.
  RobotMachine(long long startMilliseconds, long long budgetMilliseconds, Player player);

  long long now() const { return clockMs; }
  void press(int buttons, int x, int y) { mouse = {buttons, x, y}; }
  void release() { mouse.buttons = 0; }
  bool buttonHeld() const { return mouse.buttons != 0; }
  void type(std::uint8_t code) { keys.push_back(code); }
  bool keysPending() const { return !keys.empty(); }
};

}  // namespace zomp::soak
