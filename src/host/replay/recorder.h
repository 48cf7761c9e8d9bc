#pragma once
// The recorder: a host between the program and the host that runs it. It passes every call
// on and writes down what the program was answered; the program cannot tell it is there.
// It keeps the whole session, and finds where games begin and end from what a host can see
// of the game (game_watch.h), so that each finished game can be kept on its own.
#include <array>
#include <condition_variable>
#include <cstddef>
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

class Recorder : public WrappingHost {
 public:
  // Called with each game that ended (its recording from the program's start to the game's
  // end; `from` tells where the game begins).
  // `lost`: a column was full at the end.
  using GameEnded = std::function<void(const Recording&, bool lost)>;

  // Reads what the current directory gives the game: pictures and table.
  explicit Recorder(Host& inner);
  // Waits until every game handed to onGameEnded has been dealt with.
  ~Recorder() override;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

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

  // The questions, answered by the host under it and written down.
  void pictureRowDrawn(int pixels) override;
  bool keyWaiting() override;
  std::uint8_t takeKey() override;
  MouseState readMouse() override;
  int hundredthsSinceMidnight() override;
  void delay(int milliseconds) override;
  void readConsoleLine() override;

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
  };

  // Every call that waits on the host or asks it counts as a question, answered or not.
  void arrive(bool clockQuestion);
  void arriveShowing(bool clockQuestion);
  void notePace(int now);  // the host's clock, at a question that is not the clock's
  void watchGames(int now);
  template <typename Ask>
  auto answer(Ask ask);
  void note(Kind kind, int value, int x = 0, int y = 0);
  void noteChange(Kind kind, int value, int x = 0, int y = 0);
  Snapshot snapshotNow(bool withState) const;
  Recording recordingOf(const EventLog::Prefix& events, const Footer& footer) const;
  // The session's end, and the events up to it.
  Footer sessionEnd() const;
  void gameOver(const Snapshot& end, End how);
  void handOverGames();
  void waitForHandedGames();

  Recording header_;  // what every recording of the session begins with
  EventLog events_;
  GameEnded gameEnded_;
  bool watching_ = false;  // games are looked for
  bool showing_ = false;   // the screen is handed down (to be shown, or to tell games' ends)
  std::uint64_t questions_ = 0;
  int clock_ = 0, known_ = 0;
  MouseState mouse_{};
  int keyWaiting_ = 0, key_ = 0;

  bool inGame_ = false;  // a game was seen to begin
  std::uint64_t gameFrom_ = 1;
  bool wasFresh_ = false;
  // The last question at which the board did not look newly set up, and its screen (taken
  // once the board is set up anew, from the copy the host under the recorder was given).
  Snapshot live_;
  bool liveIsLast_ = false;  // the last question was that one
  std::uint64_t handedVersion_ = 0;
  Screen liveScreen_;
  std::optional<Snapshot> endedAsking_;  // the question that was not answered

  // The games on their way to onGameEnded, and the thread that hands them over.
  std::mutex handing_;
  std::condition_variable wake_, handed_;
  std::deque<EndedGame> pending_;
  bool busy_ = false, closing_ = false;
  std::thread hander_;
};

}  // namespace zomp::replay
