#pragma once
// A host for unit tests: a virtual clock that moves 1 ms at every keyboard or mouse question
// and through delays, a key queue, a mouse that follows a timetable, and a record of calls.
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/host.h"

namespace zomp::testing {

// Thrown when a test's program keeps waiting past its poll limit, instead of hanging.
struct PollLimitReached : std::runtime_error {
  PollLimitReached() : std::runtime_error("the program kept waiting past the poll limit") {}
};

class FakeHost : public Host {
 public:
  FakeHost();  // attaches itself

  // What the test controls.
  std::deque<std::uint8_t> keys;
  MouseState mouse;
  long long clockMs = 12LL * 3600 * 1000;  // 12:00:00.00
  std::string graphicsProblem;             // non-empty: graphics cannot start
  long long pollLimit = 50'000'000;        // questions before PollLimitReached
  // Runs at every question (keyboard, mouse, delay step) after the clock moved: lets a test
  // press a key or a button at a given moment.
  std::function<void(FakeHost&)> onPoll;

  // What the program did.
  bool cursorVisible = false;
  int cursorCalls = 0;
  int mouseResets = 0;
  int mouseReads = 0;
  bool graphicsOn = false;
  std::vector<std::string> console;  // lines as written (code page 866)
  int consoleReads = 0;
  int consoleClears = 0;
  std::vector<int> pictureRows;  // the pixel count of every picture row reported drawn
  std::function<void(FakeHost&)> onPictureRow;

  // Schedules mouse states: from `atMs` on, the mouse reads `state`.
  void mouseAt(long long atMs, MouseState state);
  // Schedules keys to arrive at `atMs`.
  void keysAt(long long atMs, std::vector<std::uint8_t> codes);

  std::string startGraphics() override;
  void stopGraphics() override { graphicsOn = false; }
  void pictureRowDrawn(int pixels) override {
    pictureRows.push_back(pixels);
    if (onPictureRow) onPictureRow(*this);
  }
  bool keyWaiting() override;
  std::uint8_t takeKey() override;
  void resetMouse() override { ++mouseResets; }
  void setCursorVisible(bool visible) override;
  MouseState readMouse() override;
  int hundredthsSinceMidnight() override;
  void delay(int milliseconds) override;
  void clearConsole() override { ++consoleClears; }
  void writeConsoleLine(std::string_view text) override { console.emplace_back(text); }
  void readConsoleLine() override;

  void setClock(int hour, int minute, int second, int hundredth = 0);

 private:
  void tick();
  long long polls_ = 0;
  struct Timed {
    long long at;
    std::function<void(FakeHost&)> action;
  };
  std::vector<Timed> timetable_;
};

}  // namespace zomp::testing
