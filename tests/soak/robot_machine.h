#pragma once
// The scripted machine with a player robot at its controls: the clock and the screen are the
// scripted machine's own, and at every question to the keyboard or the mouse the robot may
// press or release buttons and type keys, seeing the screen and the state of play.
#include <cstdint>
#include <deque>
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
  // The run lasts at most `budgetMilliseconds` of the machine's clock (ScriptFinished then).
  RobotMachine(int startMilliseconds, int budgetMilliseconds, Player player);

  bool keyWaiting() override;
  std::uint8_t takeKey() override;
  MouseState readMouse() override;
  void writeConsoleLine(std::string_view) override {}  // the banner of every run

  long long now() const { return clockMilliseconds(); }
  void press(int buttons, int x, int y) { mouse_ = {buttons, x, y}; }
  void release() { mouse_.buttons = 0; }
  bool buttonHeld() const { return mouse_.buttons != 0; }
  void type(std::uint8_t code) { keys_.push_back(code); }
  bool keysPending() const { return !keys_.empty(); }

 private:
  void ask();

  Player player_;
  MouseState mouse_;
  std::deque<std::uint8_t> keys_;
};

}  // namespace zomp::soak
