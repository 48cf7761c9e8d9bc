#pragma once
// The invariants of play, checked at every moment the game loop shows to a watcher (after
// each step of every pass, and at every game start), and the ledger of balls: every ball
// spawned is on the board, or was sorted, cleared by Space or dropped by a new game's reset.
#include <optional>
#include <stdexcept>
#include <string>

#include "game/game_state.h"
#include "game/run_game.h"
#include "soak/board_reading.h"

namespace zomp::soak {

struct PlayFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct BallLedger {
  long long spawned = 0;
  long long sorted = 0;
  long long cleared = 0;  // by Space
  long long dropped = 0;  // by a new game's reset
};

class PlayChecker {
 public:
  // Throws PlayFailure, naming the broken rule, the moment and the state.
  void look(const GameState& state, PlayMoment moment);
  // Between the moments, at any question the program asks the machine (a screen may be up):
  // the rules of the board that hold at every instant, all but the incoming cells (the lose
  // screen shows the balls of the losing spawn).
  void lookBetween(const GameState& state);
  // At a question to the machine: lookBetween on the running game's record, once a game has
  // started (before the first, the title is up and no game runs).
  void lookAtQuestion();
  // A new run of the program starts: the balls the last run left on its board are dropped
  // with it, and nothing else is carried over.
  void programStarted();

  long long checks() const { return checks_; }
  long long games() const { return games_; }
  int deepestLevel() const { return deepestLevel_; }
  const BallLedger& ledger() const { return ledger_; }

 private:
  // Returns the board as it passed.
  const BoardReading& checkBoard(const GameState& state, PlayMoment moment,
                                 bool withIncoming = true);
  void checkDeadlines(const GameState& state, PlayMoment moment);
  void checkLedger(const GameState& state, int balls, PlayMoment moment);
  // Out of line and with a plain text, so the checks that pass build no string.
  [[noreturn, gnu::cold, gnu::noinline]] void fail(const char* rule, PlayMoment moment) const;

  bool seen_ = false;
  PlayMoment last_ = PlayMoment::gameStarted;
  int lastBalls_ = 0;
  int lastLevel_ = 1;
  bool lastShown_ = false;
  bool lastQueueFull_ = false;
  long long checks_ = 0;
  long long games_ = 0;
  int deepestLevel_ = 1;
  BallLedger ledger_;
  // The board the last board check passed, and whether its incoming cells were checked.
  std::optional<BoardReading> passed_;
  bool passedWithIncoming_ = false;
};

}  // namespace zomp::soak
