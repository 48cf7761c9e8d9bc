#pragma once
// The scripted machine: a virtual clock that moves 1 ms at every keyboard or mouse question
// and through pauses, so every run is the same. `zomp-script` plays a script on it; unit
// tests build it without a script and drive it through its open fields and timetable. A
// question at which nothing is due only moves the clock: the timetable and the script are
// looked at when the clock reaches the earliest moment either waits for.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/clock.h"
#include "frame/host.h"
#include "frame/program_exit.h"
#include "frame/stop_signals.h"
#include "host/replay/wrapping_host.h"
#include "host/script/script.h"

namespace zomp::script {

// Where the machine's clock starts unless told otherwise: 12:00:00.00.
inline constexpr long long defaultStartMilliseconds = 12LL * 3600 * 1000;

// Thrown out of the program when the script has run out or says "end".
struct ScriptFinished {};

// Thrown when the program keeps waiting past the poll limit, instead of hanging.
struct PollLimitReached : std::runtime_error {
  PollLimitReached() : std::runtime_error("the program kept waiting past the poll limit") {}
};

// Its shots and dumps show the screen the program draws on (host().screen), so a recorder or
// player around it need not hand it a copy of the screen at every question.
class ScriptHost : public Host, public replay::ReadsDrawnScreen {
 public:
  // A machine without a script, for tests: it runs until the test's program returns, and
  // stops a program that waits for ever after `pollLimit` questions. Attaches itself.
  ScriptHost();
  // A machine that plays `script`, starting at `startMilliseconds` after midnight, and echoes
  // the console to standard output. Attaches itself.
  ScriptHost(Script script, long long startMilliseconds);

  // The machine's state; a test may set it at any moment.
  std::deque<std::uint8_t> keys;
  MouseState mouse;
  long long clockMs = defaultStartMilliseconds;  // milliseconds since midnight
  std::string graphicsProblem;                   // non-empty: graphics cannot start
  long long pollLimit = std::numeric_limits<long long>::max();
  bool echoConsole = false;  // console lines also go to standard output (UTF-8)
  // Runs at every question (keyboard, mouse, delay step) after the clock moved.
  std::function<void(ScriptHost&)> onPoll;
  // Runs whenever a picture row has been drawn, with the row's pixel count.
  std::function<void(int pixels)> onPictureRow;

  // What the program did.
  bool cursorVisible = false;
  int cursorCalls = 0;
  int mouseResets = 0;
  int mouseReads = 0;
  bool graphicsOn = false;
  std::vector<std::string> console;  // lines as written (code page 866)
  int consoleReads = 0;
  int consoleClears = 0;

  // From `atMs` on, the mouse reads `state`.
  void mouseAt(long long atMs, MouseState state);
  // Keys arrive at `atMs`.
  void keysAt(long long atMs, std::vector<std::uint8_t> codes);
  void setClock(int hour, int minute, int second, int hundredth = 0);
  // The script line of the command run last (0 before the first).
  int currentLine() const { return line_; }

  std::string startGraphics() override;
  void stopGraphics() override { graphicsOn = false; }
  // The questions, which the program asks millions of times an hour, are in this header, and
  // those asked most are final: a host around the machine that knows its type
  // (replay::Recorder) calls them directly and inlines them.
  void pictureRowDrawn(int pixels) final {
    if (onPictureRow) onPictureRow(pixels);
  }
  bool keyWaiting() final {
    tick();
    return !keys.empty();
  }
  std::uint8_t takeKey() final;
  void resetMouse() override { ++mouseResets; }
  void setCursorVisible(bool visible) override;
  MouseState readMouse() final {
    tick();
    ++mouseReads;
    // The driver keeps the pointer on the screen and knows three buttons.
    MouseState answer = mouse;
    answer.buttons &= 7;
    answer.x = std::clamp(answer.x, 0, screenWidth - 1);
    answer.y = std::clamp(answer.y, 0, screenHeight - 1);
    return answer;
  }
  int hundredthsSinceMidnight() final {
    const long long ms = clockMs;
    // A clock within its first day, as most runs keep it: in 32 bits.
    if (ms >= 0 && ms < dayInMilliseconds) {
      return static_cast<int>(static_cast<std::uint32_t>(ms) / 10);
    }
    return static_cast<int>(ms % dayInMilliseconds / 10);
  }
  void delay(int milliseconds) override {
    for (int i = 0; i < milliseconds; ++i) tick();
  }
  void clearConsole() override { ++consoleClears; }
  void writeConsoleLine(std::string_view text) override;
  void readConsoleLine() final;

 private:
  void tick() {
    if (++polls_ > pollLimit) throw PollLimitReached();
    if (stopRequested()) endProgramNow();  // a signal: ended as a closed window ends
    ++clockMs;
    if (clockMs >= nextDue_) runDue();
    if (onPoll) onPoll(*this);
  }
  void runDue();
  void runTimetable();
  void runDueCommands();
  void run(const Command& command);
  // shot, dump and state; a file that cannot be written stops the run naming the line.
  void write(const Command& command);

  long long polls_ = 0;
  // The earliest moment at which a timetable entry or the script's next command is due.
  long long nextDue_ = std::numeric_limits<long long>::max();
  struct Timed {
    long long at;
    std::function<void(ScriptHost&)> action;
  };
  std::vector<Timed> timetable_;

  bool scripted_ = false;
  Script script_;
  long long waitUntil_ = 0;
  int line_ = 0;
};

}  // namespace zomp::script
