#pragma once
// The recorder: a host between the program and the host that runs it. It passes every call
// on and writes down what the program was answered; the program cannot tell it is there.
// It keeps the whole session, and marks where games begin and end as the game tells it
// (frame/notices.h), so that each finished game can be kept on its own.
#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/replay/recording.h"
#include "host/replay/wrapping_host.h"

namespace zomp::replay {

// What every recorder does, whatever the host under it: the session, the games found in it,
// the files. Recorder below adds the questions.
class RecorderBase : public WrappingHost {
 public:
  // Called with each game that ended (its recording from the program's start to the game's
  // end; `from` tells where the game begins).
  // `lost`: a column was full at the end; `named`: a name was then typed into the table.
  using GameEnded = std::function<void(const Recording&, bool lost, bool named)>;

  // Waits until every game handed to onGameEnded has been dealt with.
  ~RecorderBase() override;
  RecorderBase(const RecorderBase&) = delete;
  RecorderBase& operator=(const RecorderBase&) = delete;

  // Set before the program starts; without it the recorder does not look for games. The
  // games are handed to it on a thread of the recorder's own, one after the other in the
  // order they ended, while play goes on: the game's thread only marks where a game ends. So
  // what the call uses must last until finish() has returned or the recorder is gone, and an
  // exception out of it is reported on the standard error.
  void onGameEnded(GameEnded call);
  // The whole session so far, up to the program's end once it ended. After the program has
  // ended, finish() hands the game that ran at the end to onGameEnded and waits until every
  // game handed over has been dealt with.
  Recording session() const;
  void finish();
  // Writes session() as writeRecording does, without a copy of its events.
  void writeSession(const std::string& file) const;
  // The session's recording reached its cap: the recorder let its events go and records no
  // more. session() and writeSession() throw from then on, and no game is handed over.
  bool full() const { return full_; }

  // A game that begins ends the one before it at the question before the new one's set-up;
  // both notices go on to the host under the recorder.
  void gameBegan() override;
  void gameEnded(const GameResult& result) override;
  void nameStored(int place, std::string_view name) override;

 protected:
  // Reads what the current directory gives the game: pictures and table. The session's text
  // stops at `capBytes`.
  RecorderBase(Host& inner, std::size_t capBytes);

 private:
  // The end of a stretch as the footer tells it.
  struct Snapshot {
    std::uint64_t answered = 0;
    int score = 0, level = 0;
    bool lost = false;
    std::uint64_t screen = 0;
    std::string state;
  };

  // The session's events, appended in place in blocks that never move: a game cut from the
  // session shares the blocks that hold its events, so that ending a game copies none of them
  // on the game's thread, and the thread that hands it over reads them while more are added.
  class EventLog {
   public:
    static constexpr std::size_t blockEvents = 4096;
    using Block = std::array<Event, blockEvents>;
    // The first `count` events of the log, as they stay.
    struct Prefix {
      std::vector<std::shared_ptr<const Block>> blocks;
      std::size_t count = 0;
      std::vector<Event> events() const;
      EventPieces pieces() const;
    };

    void add(const Event& event);
    std::size_t size() const { return size_; }
    // How many events fall at question `question` or before.
    std::size_t countUpTo(std::uint64_t question) const;
    Prefix prefix(std::size_t count) const;

   private:
    const Event& at(std::size_t i) const { return (*blocks_[i / blockEvents])[i % blockEvents]; }
    std::vector<std::shared_ptr<Block>> blocks_;
    std::size_t size_ = 0;
  };

  // A game that ended, on its way to onGameEnded.
  struct EndedGame {
    EventLog::Prefix events;
    Footer footer;
    std::uint64_t from = 1;
    bool lost = false;
    bool named = false;
  };

 protected:
  // Every call that waits on the host or asks it counts as a question, answered or not. On
  // the scripted machine with no game looked for, that is all a question costs the recorder;
  // the rest, for a host that shows the screen or a recorder that looks for games, is
  // arriveShowing.
  template <typename Asked>
  void arrive(Asked& host, bool clockQuestion) {
    ++questions_;
    if (showing_) {
      arriveShowing(clockQuestion, clockQuestion ? 0 : paceClock(host));
    } else if (!clockQuestion) {
      notePace(paceClock(host));
    }
  }
  // The host's clock for a pace mark. A host that sleeps while the program does not look at
  // the clock (the page) reads it for the recorder with paceHundredths(), which it does not
  // take for the program's look; any other host is simply asked.
  template <typename Asked>
  static int paceClock(Asked& host) {
    if constexpr (requires { host.paceHundredths(); }) {
      return host.paceHundredths();
    } else {
      return host.hundredthsSinceMidnight();
    }
  }
  // The host's clock, at a question that is not the clock's.
  void notePace(int now) {
    const int moved = now - known_;  // mostly a few hundredths, and no midnight between
    if (moved > -paceStep && moved < paceStep) return;
    if (std::abs(dayStep(known_, now)) >= paceStep) note(Kind::pace, now);
  }
  template <typename Ask>
  auto answer(Ask ask) {
    try {
      return ask();
    } catch (...) {
      endedInQuestion();
      throw;
    }
  }
  // Only a change of answer is written down: the usual question compares and stores nothing.
  void note(Kind kind, int value, int x = 0, int y = 0) {
    switch (kind) {
      case Kind::clock:
        if (value != clock_ || value != known_) noteChange(kind, value);
        break;
      case Kind::pace: noteChange(kind, value); break;
      case Kind::mouse:
        if (value != mouse_.buttons || x != mouse_.x || y != mouse_.y) {
          noteChange(kind, value, x, y);
        }
        break;
      case Kind::keyWaiting:
        if (value != keyWaiting_) noteChange(kind, value);
        break;
      case Kind::key:
        if (value != key_) noteChange(kind, value);
        break;
    }
  }

 private:
  void arriveShowing(bool clockQuestion, int now);
  // The host ends the program inside a question (window closed, script over): the recording
  // stops before it, with the game as it stands.
  void endedInQuestion();
  void noteChange(Kind kind, int value, int x = 0, int y = 0);
  void add(const Event& event);
  void stopAtCap();
  Snapshot snapshotNow(bool withState) const;
  Recording recordingOf(const EventLog::Prefix& events, const Footer& footer) const;
  // The session's end, and the events up to it.
  Footer sessionEnd() const;
  void gameOver(const Snapshot& end, End how);
  void handOverGames();
  void handOver(const EndedGame& game);  // to onGameEnded, its faults reported
  void waitForHandedGames();

  Recording header_;  // what every recording of the session begins with
  EventLog events_;
  // The text the session's events make, counted a block at a time, and the most they may
  // make under the cap.
  std::size_t eventBytes_ = 0, eventRoom_ = 0;
  bool full_ = false;
  GameEnded gameEnded_;
  bool watching_ = false;  // games are looked for
  bool showing_ = false;   // the screen is handed down (to be shown, or to tell games' ends)
  std::uint64_t questions_ = 0;
  int clock_ = 0, known_ = 0;
  MouseState mouse_{};
  int keyWaiting_ = 0, key_ = 0;

  bool inGame_ = false;  // a game began
  std::uint64_t gameFrom_ = 1;
  std::optional<GameResult> result_;  // the running game's end, once told
  bool named_ = false;                // a name was stored since the running game began
  // The screen's version at the last question, as the host under the recorder was handed it:
  // a game's end is told by the screen at its last question.
  std::uint64_t handedVersion_ = 0;
  std::optional<Snapshot> endedAsking_;  // the question that was not answered

  // The games on their way to onGameEnded, and the thread that hands them over.
  std::mutex handing_;
  std::condition_variable wake_, handed_;
  std::deque<EndedGame> pending_;
  bool busy_ = false, closing_ = false;
  std::thread hander_;
};

// The questions, answered by the host under the recorder and written down. They ask that host
// as the type it is: on the scripted machine, where a question costs a few nanoseconds, its
// answers are then inlined here instead of being called through the Host interface a second
// time, which had been most of what recording added to a question.
template <typename Machine = Host>
class Recorder final : public RecorderBase {
 public:
  explicit Recorder(Machine& machine, std::size_t capBytes = maxRecordingBytes)
      : RecorderBase(machine, capBytes), machine_(machine) {}

  void pictureRowDrawn(int pixels) override {
    arrive(machine_, false);
    answer([&] { machine_.pictureRowDrawn(pixels); });
  }
  bool keyWaiting() override {
    arrive(machine_, false);
    const bool waiting = answer([&] { return machine_.keyWaiting(); });
    note(Kind::keyWaiting, waiting ? 1 : 0);
    return waiting;
  }
  std::uint8_t takeKey() override {
    arrive(machine_, false);
    const std::uint8_t code = answer([&] { return machine_.takeKey(); });
    note(Kind::key, code);
    return code;
  }
  MouseState readMouse() override {
    arrive(machine_, false);
    const MouseState mouse = answer([&] { return machine_.readMouse(); });
    note(Kind::mouse, mouse.buttons, mouse.x, mouse.y);
    return mouse;
  }
  int hundredthsSinceMidnight() override {
    arrive(machine_, true);
    const int now = answer([&] { return machine_.hundredthsSinceMidnight(); });
    note(Kind::clock, now);
    return now;
  }
  void delay(int milliseconds) override {
    arrive(machine_, false);
    answer([&] { machine_.delay(milliseconds); });
  }
  void readConsoleLine() override {
    arrive(machine_, false);
    answer([&] { machine_.readConsoleLine(); });
  }

 private:
  Machine& machine_;
};

}  // namespace zomp::replay
