#pragma once
// The recorder: a host between the program and the host that runs it. It passes every call
// on and writes down what the program was answered; the program cannot tell it is there.
// It keeps the whole session, and finds where games begin and end from what a host can see
// of the game (game_watch.h), so that each finished game can be kept on its own.
#include <functional>
#include <optional>
#include <string>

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

  void onGameEnded(GameEnded call) { gameEnded_ = std::move(call); }
  // The whole session so far, up to the program's end once it ended. After the program has
  // ended, the game that ran at the end is handed to onGameEnded by finish().
  Recording session() const;
  void finish();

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

  // Every call that waits on the host or asks it counts as a question, answered or not.
  void arrive(bool clockQuestion);
  template <typename Ask>
  auto answer(Ask ask);
  void note(Kind kind, int value, int x = 0, int y = 0);
  Snapshot snapshotNow(bool withState) const;
  Recording cut(const Snapshot& end, End how) const;
  void gameOver(const Snapshot& end, End how);

  Recording recording_;
  GameEnded gameEnded_;
  std::uint64_t questions_ = 0;
  int clock_ = 0, known_ = 0;
  MouseState mouse_{};
  int keyWaiting_ = 0, key_ = 0;

  bool inGame_ = false;  // a game was seen to begin
  std::uint64_t gameFrom_ = 1;
  bool wasFresh_ = false;
  // The last question at which the board did not look newly set up.
  Snapshot live_;
  Screen liveScreen_;
  std::optional<Snapshot> endedAsking_;  // the question that was not answered
};

}  // namespace zomp::replay
