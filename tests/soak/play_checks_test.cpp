// The checks of play catch a broken board at the first look after the break, even when the
// look before passed on the same board: the checker skips a board that reads as the one it
// passed, so every variable its rules read must be part of that reading.
#include "soak/play_checks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game_state.h"
#include "game/run_game.h"
#include "host/script/script_host.h"

namespace zomp::soak {
namespace {

// A game just started at 12:00:00 on the machine's clock, its deadlines armed then, and a
// checker that has passed its first look.
struct StartedGame {
  StartedGame() {
    newGameReset(state);
    checker.look(state, PlayMoment::gameStarted);
  }

  script::ScriptHost machine;
  GameState state;
  PlayChecker checker;
};

// The rule named by the failure of `look`, or "" when it passes.
std::string brokenRule(const std::function<void()>& look) {
  try {
    look();
  } catch (const PlayFailure& failure) {
    const std::string text = failure.what();
    return text.substr(0, text.find(" ("));
  }
  return "";
}

struct Break {
  const char* rule;
  std::function<void(GameState&)> apply;
};

TEST(PlayChecks, EveryBoardRuleIsCaughtAtTheFirstLookAfterItBreaks) {
  const Break breaks[] = {
      {"a queue holds more than 8 balls", [](GameState&) { queueCount[1] = 9; }},
      {"a queue is not packed from cell 0", [](GameState&) { queueCount[0] = 1; }},
      {"column 2 was given colour 4", [](GameState&) { columnCells[2][incomingCell] = 4; }},
      {"a queue cell holds no ball colour",
       [](GameState&) {
         columnCells[1][0] = 5;
         queueCount[1] = 1;
       }},
      {"a wheel slot holds no ball colour", [](GameState& s) { s.wheels[2][3] = 7; }},
      {"a store holds no colour", [](GameState&) { rightStore = 9; }},
      {"rotationLock does not match rotationPhase", [](GameState&) { rotationLock = true; }},
      {"a rotation outside its range", [](GameState&) { rotatingColumn = 3; }},
      {"the score is negative", [](GameState&) { score = -1; }},
      {"the level is outside 1 to 10", [](GameState&) { level = 11; }},
      {"levelPoints is 100 or more", [](GameState&) { levelPoints = 100; }},
      {"the drop interval does not match the level", [](GameState&) { dropHundredths = 50; }},
      {"the flash is outside its range",
       [](GameState&) {
         flashColumn = 1;
         flashPhase = 3;
       }},
  };
  for (const Break& broken : breaks) {
    SCOPED_TRACE(broken.rule);
    StartedGame game;
    // Passed twice on the same board: the second look is the one the checker may skip.
    ASSERT_EQ(brokenRule([&] { game.checker.lookBetween(game.state); }), "");
    broken.apply(game.state);
    EXPECT_EQ(brokenRule([&] { game.checker.lookBetween(game.state); }), broken.rule);
  }
}

TEST(PlayChecks, AnIncomingCellLeftOutBetweenMomentsIsCheckedAtTheNextMoment) {
  StartedGame game;
  columnCells[0][incomingCell] = 1;  // while no ball is shown
  EXPECT_EQ(brokenRule([&] { game.checker.lookBetween(game.state); }), "");
  EXPECT_EQ(brokenRule([&] { game.checker.look(game.state, PlayMoment::mouseServed); }),
            "an incoming cell is filled while no ball is shown, or empty while one is");
}

TEST(PlayChecks, BallsThatAppearAfterAPassingLookAreCounted) {
  StartedGame game;
  ASSERT_EQ(brokenRule([&] { game.checker.look(game.state, PlayMoment::mouseServed); }), "");
  game.state.wheels[0][0] = 1;
  EXPECT_EQ(brokenRule([&] { game.checker.look(game.state, PlayMoment::mouseServed); }),
            "the mouse step made or lost balls");
}

TEST(PlayChecks, DeadlinesAreMeasuredFromTheClockOfTheLook) {
  struct Case {
    int clockHundredths;  // after 12:00:00
    int lampHundredths;   // after 12:00:00
    const char* rule;
  };
  const Case cases[] = {
      {0, 50, ""},  {0, 51, "the lamp is due later than 0.50 s"},
      {30, 80, ""}, {30, 81, "the lamp is due later than 0.50 s"},
      {30, 20, ""},  // passed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clockHundredths * 1000 + c.lampHundredths);
    StartedGame game;
    game.machine.setClock(12, 0, 0, c.clockHundredths);
    game.state.lampDeadline = Deadline::at(0, 0, c.lampHundredths);
    EXPECT_EQ(brokenRule([&] { game.checker.look(game.state, PlayMoment::mouseServed); }), c.rule);
  }
}

}  // namespace
}  // namespace zomp::soak
