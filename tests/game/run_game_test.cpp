/*
 * Runs the real game loop on the fake machine and stops it from inside a host poll. The loop is
 * left through a ProgramExit exception, so whatever play shows has to be copied during the poll
 * and checked after the catch.
 */
#include "game/run_game.h"

#include <gtest/gtest.h>

#include <optional>

#include "fixtures/picture_writer.h"
#include "frame/program_exit.h"
#include "game/board_setup.h"

namespace zomp::testing {
namespace {

using RunGame = BoardTest;

// Holds copies, because runningGameState() is null again once the exit has unwound runGame.
struct Seen {
  GameState record;
  std::uint8_t levelPoints;
  DrawingSettings drawing;
};

TEST_F(RunGame, SetUpDiscardsTitleKeysAndPublishesTheRecordWhilePlayRuns) {
  fixtures::writeEmptyHighScores(dir.path() / "best.dta");
  machine.keys = {27, 32};  // typed while the title showed
  const long long start = machine.clockMs;
  std::optional<Seen> seen;
  machine.onPoll = [&](FakeHost& host) {
    // Polls in the first 200 ms pass by, which gives set-up time to finish and the incoming ball
    // time to appear.
    if (host.clockMs < start + 200) return;
    host.onPoll = nullptr;
    seen = Seen{*runningGameState(), levelPoints, drawingSettings()};
    endProgramNow();  // as a closed window does
  };
  try {
    runGame();
    FAIL() << "runGame returned";
  } catch (const ProgramExit& end) {
    EXPECT_EQ(end.code, 0);
  }
  EXPECT_EQ(runningGameState(), nullptr);
  // Stops the test here if the poll never took its copy, before the empty optional is read.
  ASSERT_TRUE(seen);
  // A 27 or 32 here would mean that a key typed during the title had reached play.
  EXPECT_EQ(seen->record.lastKey, 0);
  EXPECT_EQ(seen->levelPoints, 0);
  EXPECT_TRUE(seen->record.incomingShown);
  const auto rect = [](const HitRect& r) {
    return std::vector<int>{r.left, r.top, r.right, r.bottom};
  };
  EXPECT_EQ(rect(seen->record.boardRect), (std::vector<int>{201, 204, 437, 276}));
  EXPECT_EQ(rect(seen->record.menuButtonRect), (std::vector<int>{85, 400, 115, 430}));
  EXPECT_EQ(rect(seen->record.leftStoreRect), (std::vector<int>{152, 223, 191, 256}));
  EXPECT_EQ(rect(seen->record.rightStoreRect), (std::vector<int>{422, 223, 466, 256}));
  EXPECT_EQ(seen->drawing.fillPattern, solidFill);
  EXPECT_EQ(seen->drawing.fillColour, 0);
  EXPECT_EQ(seen->drawing.colour, 0);
}

}  // namespace
}  // namespace zomp::testing
