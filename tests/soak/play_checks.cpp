/*
 * Tests a running game against its rules and throws at the first one broken. A look takes a
 * reading of the board, counts its balls, measures the deadlines and balances the ledger, then
 * records what the next look will be compared with. Besides the record passed in, the checks read
 * the game's own variables, such as level and flashColumn, so the two must belong to the same
 * game. The first look of a run must be a game start.
 */
#include "soak/play_checks.h"

#include <algorithm>
#include <sstream>

#include "input/deadline.h"

namespace zomp::soak {
namespace {

const char* momentName(PlayMoment moment) {
  switch (moment) {
    case PlayMoment::gameStarted: return "game start";
    case PlayMoment::mouseServed: return "after the mouse step";
    case PlayMoment::rotationServed: return "after the rotation and flash steps";
    case PlayMoment::dropCycleServed: return "after the drop cycle";
    case PlayMoment::passEnded: return "after the keyboard step";
  }
  return "?";
}

// In hundredths of a second. The clamp keeps the index inside the tables for a broken level, and
// lets a caller ask for the level below 1: 0 gives level 1's interval.
int intervalOfLevel(int n) {
  n = std::clamp(n, 1, maxLevel);
  return levelDropSeconds[n] * 100 + levelDropHundredths[n];
}

// How far the deadline lies ahead of the clock (hundredths within the hour), in hundredths;
// 0 when it has passed.
int aheadOfClock(int clock, const Deadline& deadline) {
  const int due = deadline.withinHour;
  if (deadlines::reached(clock, due)) return 0;
  int ahead = due - clock;  // both within the hour
  // A deadline beyond the turn of the hour has a smaller number than the clock: 20 against 359990
  // gives -359970, and adding the hour's 360000 makes it 30.
  if (ahead < 0) ahead += deadlines::hour;
  return ahead;
}

// 0 is an empty place and passes too.
bool validColour(int c) {
  return c >= 0 && c <= 4;
}

// Counts the incoming cells as well, so balls add to the total as soon as they are shown, and
// moving one between places changes nothing.
int ballsOn(const BoardReading& board) {
  int balls = (board.leftStore != 0) + (board.rightStore != 0);
  for (int c = 0; c < columnCount; ++c) {
    for (const BallColour cell : board.columnCells[c]) balls += cell != 0;
    for (const BallColour slot : board.wheels[c]) balls += slot != 0;
  }
  return balls;
}

// The first rule of the board that the reading breaks, or none; the incoming cells are
// left out unless `withIncoming`.
const char* brokenBoardRule(const BoardReading& board, bool withIncoming) {
  for (int c = 0; c < columnCount; ++c) {
    const BallColour(&cells)[incomingCell + 1] = board.columnCells[c];
    const int queued = board.queueCount[c];
    if (queued > queueLength) return "a queue holds more than 8 balls";
    // With 2 queued, cells 0 and 1 must be filled and the rest empty.
    for (int i = 0; i < queueLength; ++i) {
      const bool filled = cells[i] != 0;
      if (filled != (i < queued)) return "a queue is not packed from cell 0";
    }
    if (withIncoming && (cells[incomingCell] != 0) != board.incomingShown) {
      return "an incoming cell is filled while no ball is shown, or empty while one is";
    }
    // This rule and the colour check after it cover the incoming cell even when withIncoming is
    // false.
    if (c == 2 && cells[incomingCell] == 4) return "column 2 was given colour 4";
    for (const BallColour cell : cells) {
      if (!validColour(cell)) return "a queue cell holds no ball colour";
    }
    for (const BallColour slot : board.wheels[c]) {
      if (!validColour(slot)) return "a wheel slot holds no ball colour";
    }
  }
  if (!validColour(board.leftStore) || !validColour(board.rightStore)) {
    return "a store holds no colour";
  }
  if (board.rotationLock != (board.rotationPhase != 0)) {
    return "rotationLock does not match rotationPhase";
  }
  if (board.rotationPhase > 4 || board.rotatingColumn > 2) return "a rotation outside its range";
  if (board.score < 0) return "the score is negative";  // and never above 32767: int16
  if (board.level < 1 || board.level > maxLevel) return "the level is outside 1 to 10";
  if (board.levelPoints >= 100) return "levelPoints is 100 or more";
  if (board.dropSeconds * 100 + board.dropHundredths != intervalOfLevel(board.level)) {
    return "the drop interval does not match the level";
  }
  // flashPhase counts only while flashColumn is not 0.
  if (board.flashColumn > 3 ||
      (board.flashColumn != 0 && (board.flashPhase < 1 || board.flashPhase > 2))) {
    return "the flash is outside its range";
  }
  return nullptr;
}

}  // namespace

// int{} is needed because a stream prints a uint8_t as a character. The tests cut the text at the
// first " (", so no rule's wording may contain that.
void PlayChecker::fail(const char* rule, PlayMoment moment) const {
  std::ostringstream text;
  text << rule << " (" << momentName(moment) << ", game " << games_ << "; score " << score
       << ", level " << int{level} << ", levelPoints " << int{levelPoints} << ", queues "
       << int{queueCount[0]} << ' ' << int{queueCount[1]} << ' ' << int{queueCount[2]}
       << ", rotationPhase " << int{rotationPhase} << ", rotationLock " << rotationLock << ")";
  throw PlayFailure(text.str());
}

// The reference returned points into passed_ and holds until a later check replaces it. A failure
// throws before passed_ changes.
const BoardReading& PlayChecker::checkBoard(const GameState& state, PlayMoment moment,
                                            bool withIncoming) {
  // The board the last check passed passes again, if its incoming cells were looked at
  // then or are left out now.
  if (passed_ && (passedWithIncoming_ || !withIncoming) && boardReadsAs(*passed_, state)) {
    return *passed_;
  }
  const BoardReading board = readBoard(state);
  if (const char* rule = brokenBoardRule(board, withIncoming)) fail(rule, moment);
  passed_ = board;
  passedWithIncoming_ = withIncoming;
  return *passed_;
}

void PlayChecker::checkDeadlines(const GameState& state, PlayMoment moment) {
  // The clock read once, as deadlinePassed reads it, so that all four are measured from one
  // moment.
  Deadline now;
  readClock(now);
  const int clock = now.withinHour;
  // Exactly 50 passes, as a deadline armed at this very moment lies its full interval ahead.
  if (aheadOfClock(clock, state.lampDeadline) > 50) {
    fail("the lamp is due later than 0.50 s", moment);
  }
  // A level-up shortens the interval while the spawn is still armed with the old one.
  const int dropInterval =
      state.incomingShown ? 100 : std::max(intervalOfLevel(level), intervalOfLevel(level - 1));
  if (aheadOfClock(clock, state.dropDeadline) > dropInterval) {
    fail("the drop cycle is due later than its interval", moment);
  }
  // Measured only while a rotation runs; at phase 0 the deadline may be left over from an earlier
  // one. The flash is treated alike.
  if (rotationPhase != 0 && aheadOfClock(clock, state.rotationDeadline) > 10) {
    fail("a rotation step is due later than 0.10 s", moment);
  }
  if (flashColumn != 0 && aheadOfClock(clock, state.flashDeadline) > 10) {
    fail("a flash step is due later than 0.10 s", moment);
  }
}

// Explains the change in balls since the last look by the step just served, books it, then
// requires the totals to balance.
void PlayChecker::checkLedger(const GameState& state, int balls, PlayMoment moment) {
  const int change = balls - lastBalls_;
  switch (moment) {
    case PlayMoment::gameStarted:
      ++games_;
      if (balls != 0) fail("a new game starts with balls on the board", moment);
      if (seen_) {
        // A game lost at a spawn drops the three new balls too; the previous look was then
        // the one before the drop cycle.
        if (last_ == PlayMoment::rotationServed) {
          if (!lastQueueFull_) fail("a game was lost with no queue full", moment);
          ledger_.spawned += 3;
          ledger_.dropped += 3;
        }
        ledger_.dropped += lastBalls_;
      }
      break;
    case PlayMoment::mouseServed:
      if (change != 0) fail("the mouse step made or lost balls", moment);
      break;
    case PlayMoment::rotationServed:
      // A sort takes one ball and must show as a flash in phase 2; any other change here is an
      // error.
      if (change == -1 && flashColumn != 0 && flashPhase == 2) {
        ++ledger_.sorted;
      } else if (change != 0) {
        fail("balls appeared or vanished without a sort", moment);
      }
      break;
    case PlayMoment::dropCycleServed:
      if (change == 3 && state.incomingShown && !lastShown_) {
        ledger_.spawned += 3;
      } else if (change != 0) {
        fail("the drop cycle made or lost balls outside a spawn", moment);
      }
      break;
    case PlayMoment::passEnded:
      // change is negative, so subtracting it adds to cleared: -5 books 5. The level tested is
      // that of the previous look.
      if (change < 0) {
        const bool space = state.lastKey == 32 && lastLevel_ < 8;
        bool sidesEmpty = true;
        for (const auto& wheel : state.wheels) sidesEmpty &= !wheel[1] && !wheel[2] && !wheel[3];
        if (!space || !sidesEmpty)
          fail("balls vanished in the keyboard step without Space", moment);
        ledger_.cleared -= change;
      } else if (change != 0) {
        fail("the keyboard step made balls", moment);
      }
      break;
  }
  // With 12 balls on the board, 4 sorted, 5 cleared and none dropped, spawned must be 21.
  const long long accounted = balls + ledger_.sorted + ledger_.cleared + ledger_.dropped;
  if (accounted != ledger_.spawned) fail("the balls do not add up", moment);
  lastBalls_ = balls;
}

// Leaves the ledger and the last_ fields alone, so the next look still compares with the previous
// moment.
void PlayChecker::lookBetween(const GameState& state) {
  checkBoard(state, last_, false);
  ++checks_;
}

void PlayChecker::lookAtQuestion() {
  const GameState* state = runningGameState();
  if (state != nullptr && games_ > 0) lookBetween(*state);
}

// The ledger runs on over several runs, so balls left behind must be booked to keep it balanced.
// Clearing seen_ stops the next game start from booking them again.
void PlayChecker::programStarted() {
  if (seen_) ledger_.dropped += lastBalls_;
  seen_ = false;
  lastBalls_ = 0;
}

void PlayChecker::look(const GameState& state, PlayMoment moment) {
  if (moment != PlayMoment::gameStarted && !seen_)
    fail("play went on without a game start", moment);
  // The board goes first, so the later checks work on values already known to be in range. The
  // ledger must run before the fields below are overwritten, as it reads them as the previous
  // look's.
  const int balls = ballsOn(checkBoard(state, moment));
  checkDeadlines(state, moment);
  checkLedger(state, balls, moment);
  ++checks_;
  seen_ = true;
  last_ = moment;
  lastLevel_ = level;
  lastShown_ = state.incomingShown;
  lastQueueFull_ = std::any_of(std::begin(queueCount), std::end(queueCount),
                               [](std::uint8_t n) { return n == queueLength; });
  deepestLevel_ = std::max(deepestLevel_, int{level});
}

}  // namespace zomp::soak
