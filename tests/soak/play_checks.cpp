#include "soak/play_checks.h"

#include <algorithm>
#include <sstream>

#include "input/deadline.h"

namespace zomp::soak {
namespace {

constexpr int hourInHundredths = 60 * 60 * 100;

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

int hundredths(const Deadline& d) {
  return (d.minute * 60 + d.second) * 100 + d.hundredth;
}

int intervalOfLevel(int n) {
  n = std::clamp(n, 1, maxLevel);
  return levelDropSeconds[n] * 100 + levelDropHundredths[n];
}

// How far the deadline lies ahead of the clock, in hundredths; 0 when it has passed.
int aheadOfClock(const Deadline& deadline) {
  Deadline clock;
  readClock(clock);
  if (deadlineReached(clock, deadline)) return 0;
  int ahead = (hundredths(deadline) - hundredths(clock)) % hourInHundredths;
  if (ahead < 0) ahead += hourInHundredths;
  return ahead;
}

bool validColour(int c) {
  return c >= 0 && c <= 4;
}

}  // namespace

int ballsOnBoard(const GameState& state) {
  int balls = (leftStore != 0) + (rightStore != 0);
  for (int c = 0; c < columnCount; ++c) {
    for (const BallColour cell : columnCells[c]) balls += cell != 0;
    for (const BallColour slot : state.wheels[c]) balls += slot != 0;
  }
  return balls;
}

void PlayChecker::fail(const std::string& rule, PlayMoment moment) const {
  std::ostringstream text;
  text << rule << " (" << momentName(moment) << ", game " << games_ << "; score " << score
       << ", level " << int{level} << ", levelPoints " << int{levelPoints} << ", queues "
       << int{queueCount[0]} << ' ' << int{queueCount[1]} << ' ' << int{queueCount[2]}
       << ", rotationPhase " << int{rotationPhase} << ", rotationLock " << rotationLock << ")";
  throw PlayFailure(text.str());
}

void PlayChecker::checkBoard(const GameState& state, PlayMoment moment, bool withIncoming) {
  for (int c = 0; c < columnCount; ++c) {
    if (queueCount[c] > queueLength) fail("a queue holds more than 8 balls", moment);
    for (int i = 0; i < queueLength; ++i) {
      const bool filled = columnCells[c][i] != 0;
      if (filled != (i < queueCount[c])) fail("a queue is not packed from cell 0", moment);
    }
    if (withIncoming && (columnCells[c][incomingCell] != 0) != state.incomingShown) {
      fail("an incoming cell is filled while no ball is shown, or empty while one is", moment);
    }
    if (c == 2 && columnCells[c][incomingCell] == 4) fail("column 2 was given colour 4", moment);
    for (const BallColour cell : columnCells[c]) {
      if (!validColour(cell)) fail("a queue cell holds no ball colour", moment);
    }
    for (const BallColour slot : state.wheels[c]) {
      if (!validColour(slot)) fail("a wheel slot holds no ball colour", moment);
    }
  }
  if (!validColour(leftStore) || !validColour(rightStore)) fail("a store holds no colour", moment);
  if (rotationLock != (rotationPhase != 0)) {
    fail("rotationLock does not match rotationPhase", moment);
  }
  if (rotationPhase > 4 || rotatingColumn > 2) fail("a rotation outside its range", moment);
  if (score < 0) fail("the score is negative", moment);  // and never above 32767: int16
  if (level < 1 || level > maxLevel) fail("the level is outside 1 to 10", moment);
  if (levelPoints >= 100) fail("levelPoints is 100 or more", moment);
  if (dropSeconds * 100 + dropHundredths != intervalOfLevel(level)) {
    fail("the drop interval does not match the level", moment);
  }
  if (flashColumn > 3 || (flashColumn != 0 && (flashPhase < 1 || flashPhase > 2))) {
    fail("the flash is outside its range", moment);
  }
}

void PlayChecker::checkDeadlines(const GameState& state, PlayMoment moment) {
  if (aheadOfClock(state.lampDeadline) > 50) fail("the lamp is due later than 0.50 s", moment);
  // A level-up shortens the interval while the spawn is still armed with the old one.
  const int dropInterval =
      state.incomingShown ? 100 : std::max(intervalOfLevel(level), intervalOfLevel(level - 1));
  if (aheadOfClock(state.dropDeadline) > dropInterval) {
    fail("the drop cycle is due later than its interval", moment);
  }
  if (rotationPhase != 0 && aheadOfClock(state.rotationDeadline) > 10) {
    fail("a rotation step is due later than 0.10 s", moment);
  }
  if (flashColumn != 0 && aheadOfClock(state.flashDeadline) > 10) {
    fail("a flash step is due later than 0.10 s", moment);
  }
}

void PlayChecker::checkLedger(const GameState& state, PlayMoment moment) {
  const int balls = ballsOnBoard(state);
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
  const long long accounted = balls + ledger_.sorted + ledger_.cleared + ledger_.dropped;
  if (accounted != ledger_.spawned) fail("the balls do not add up", moment);
  lastBalls_ = balls;
}

void PlayChecker::lookBetween(const GameState& state) {
  checkBoard(state, last_, false);
  ++checks_;
}

void PlayChecker::programStarted() {
  if (seen_) ledger_.dropped += lastBalls_;
  seen_ = false;
  lastBalls_ = 0;
}

void PlayChecker::look(const GameState& state, PlayMoment moment) {
  if (moment != PlayMoment::gameStarted && !seen_)
    fail("play went on without a game start", moment);
  checkBoard(state, moment);
  checkDeadlines(state, moment);
  checkLedger(state, moment);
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
