#pragma once
// The scripted machine: a virtual clock that moves only when the program asks the keyboard
// or the mouse (1 ms a question) or pauses, and a script that plays the player.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "frame/host.h"
#include "host/script/script.h"

namespace zomp::script {

// Thrown out of the program when the script has run out or says "end".
struct ScriptFinished {};

class ScriptHost : public Host {
 public:
  ScriptHost(std::vector<Command> commands, int startMilliseconds);

  std::string startGraphics() override { return {}; }
  void stopGraphics() override {}
  bool keyWaiting() override;
  std::uint8_t takeKey() override;
  void resetMouse() override {}
  void setCursorVisible(bool visible) override { cursorVisible_ = visible; }
  MouseState readMouse() override;
  int hundredthsSinceMidnight() override;
  void delay(int milliseconds) override;
  void clearConsole() override {}
  void writeConsoleLine(std::string_view text) override;
  void readConsoleLine() override;

  long long clockMilliseconds() const { return clock_; }
  // The script line of the command run last (0 before the first).
  int currentLine() const { return line_; }

 private:
  void tick(int milliseconds);
  void runDueCommands();
  void run(const Command& command);

  std::vector<Command> commands_;
  std::size_t next_ = 0;
  long long clock_;
  long long waitUntil_;
  int line_ = 0;
  std::deque<std::uint8_t> keys_;
  MouseState mouse_;
  bool cursorVisible_ = false;
};

// "HH:MM:SS.hh" for a time of day in milliseconds.
std::string clockText(long long milliseconds);

}  // namespace zomp::script
