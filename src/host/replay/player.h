#pragma once
// The player: a host that answers the program from a recording, question by question, and
// leans on the host under it only for what is shown (the screen, the cursor, the console).
// Fast, it runs as quickly as the machine allows and then hands the program over to the host
// under it; at real pace it keeps the recorded time, takes the watcher's keys (replayKeys)
// and holds the last picture at the end.
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "host/replay/recording.h"
#include "host/replay/wrapping_host.h"

namespace zomp::replay {

// The program went another way than the recording, or ended elsewhere.
struct ReplayMismatch : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The watcher's keys, as the window's title and zomp --help name them: Space pauses and goes
// on, + and - double and halve the speed (from ½× to 8×), N passes quickly to the next game of
// a session, End to the recording's end, Esc stops.
inline constexpr const char* replayKeys =
    "Space pause, + - speed, N next game, End to the end, Esc stop";
inline constexpr double slowestSpeed = 0.5, fastestSpeed = 8;

// Where a replay at real pace stands, for a host that shows it with controls of its own.
struct ReplayState {
  enum class Phase { before, playing, paused, toNextGame, toEnd, finished, astray };
  Phase phase = Phase::before;
  double speed = 1;
  std::string problem;  // how it went astray
};

// The text of a replay's state, for the window's title.
std::string replayStatusText(const ReplayState& state);

// What the window shows of a replay besides the screen.
class ReplayView {
 public:
  virtual ~ReplayView() = default;
  virtual void status(const std::string& text) = 0;  // for the window's title
  virtual void pointer(int x, int y) = 0;            // where the recorded mouse is
  virtual void state(const ReplayState&) {}          // the same as status's text says
};

class Player : public WrappingHost {
 public:
  enum class Pace { fast, real };

  Player(Recording recording, Host& inner, Pace pace, ReplayView* view = nullptr);

  bool handedOver() const { return handedOver_; }
  // The questions the program has asked so far, counted from 1 at its start.
  std::uint64_t questionsAsked() const { return questions_; }
  const Recording& recording() const { return recording_; }
  // After the program has ended on its own: throws ReplayMismatch unless the recording ended
  // there too and its footer holds.
  void programEnded();
  // Real pace: whether the replay went another way than recorded.
  bool wentAstray() const { return astray_; }

  // The questions, answered from the recording until it is handed over.
  void stopGraphics() override;
  void pictureRowDrawn(int pixels) override;
  bool keyWaiting() override;
  std::uint8_t takeKey() override;
  MouseState readMouse() override;
  int hundredthsSinceMidnight() override;
  void delay(int milliseconds) override;
  void readConsoleLine() override;
  // A game that begins ends the quick pass to the next game.
  void gameBegan() override;

 private:
  using Clock = std::chrono::steady_clock;

  // Counts the question and applies the recording's answers for it; false once the host
  // under it answers instead.
  bool arrive(std::optional<Kind> asked);
  bool arriveAtEvent(std::optional<Kind> asked);
  void nextLongWay();
  [[noreturn]] void wentAnotherWay(Kind recorded, std::optional<Kind> asked);
  void reachEnd();
  std::string footerProblems();
  [[noreturn]] void mismatch(const std::string& text);
  [[noreturn]] void hold();
  void keepPace();
  void controls();
  void tickVirtual();
  void showStatus();
  void show(ReplayState::Phase phase, const std::string& problem = {});
  bool skipping() const { return skip_ != ReplayState::Phase::playing; }

  Recording recording_;
  Pace pace_;
  ReplayView* view_;
  std::size_t next_ = 0;
  std::uint64_t longWayAt_ = 1;  // the next question that arriveAtEvent must see
  std::uint64_t questions_ = 0;
  bool handedOver_ = false;

  int clock_ = 0, known_ = 0;
  MouseState mouse_{};
  bool keyWaiting_ = false;
  std::uint8_t key_ = 0;

  // Real pace: recorded time since the game's start against time watched.
  long long recordedElapsed_ = 0;  // hundredths
  double watchedElapsed_ = 0;      // hundredths, at the chosen speed
  Clock::time_point lastTick_{}, lastControls_{};
  bool paced_ = false;
  bool paused_ = false;
  double speed_ = 1;  // slowestSpeed to fastestSpeed
  bool astray_ = false;
  // playing, or passing quickly to the next game (toNextGame) or to the end (toEnd)
  ReplayState::Phase skip_ = ReplayState::Phase::playing;
};

}  // namespace zomp::replay
