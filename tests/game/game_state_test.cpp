/*
 * Dirties the shared game variables and the state record with the remains of an unfinished turn
 * and flash, runs the new-game reset once, and checks what returns to its start and what stays.
 * The fixture's SetUp has already run that reset, so a field left undirtied here would pass even
 * if the reset ignored it.
 */
#include "game/game_state.h"

#include <gtest/gtest.h>

#include "game/board_setup.h"

namespace zomp::testing {
namespace {

using GameStateReset = BoardTest;

TEST_F(GameStateReset, EmptiesTheBoardOfAGameThatEndedMidRotationAndFlash) {
  state.highScores.scores[0] = 321;
  state.highScores.names[0] = "ann";
  for (int column = 0; column < 3; ++column) setWheel(column, 1, 2, 3, 4);
  setQueue(0, {1, 2, 3, 4, 1, 2, 3, 4});
  setQueue(2, {3});
  // Written directly, since setQueue clears only the first eight cells of a column and sets the
  // count.
  for (auto& cells : columnCells) cells[incomingCell] = 2;
  state.incomingShown = true;
  leftStore = 1;
  rightStore = 3;
  rotationPhase = 3;
  rotatingColumn = 2;
  rotatingWheelX = 345;
  rotationStep = -1;
  rotationLock = true;
  flashColumn = 2;
  flashPhase = 1;
  flashColour = 4;
  score = 812;
  level = 9;
  levelPoints = 57;
  dropSeconds = 1;
  dropHundredths = 6;

  newGameReset(state);

  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(wheel(column), std::vector<int>(4, 0));
    // Walks the whole array, so the incoming cell is checked along with the queue.
    for (BallColour cell : columnCells[column]) EXPECT_EQ(cell, 0);
    EXPECT_EQ(queueCount[column], 0);
  }
  EXPECT_FALSE(state.incomingShown);
  EXPECT_EQ(leftStore, 0);
  EXPECT_EQ(rightStore, 0);
  EXPECT_EQ(rotationPhase, 0);
  EXPECT_EQ(rotatingColumn, 0);
  // The step rests at 1, not 0, so the dirty value above is -1.
  EXPECT_EQ(rotationStep, 1);
  EXPECT_FALSE(rotationLock);
  EXPECT_EQ(flashColumn, 0);
  EXPECT_EQ(flashPhase, 0);
  EXPECT_EQ(flashColour, 0);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(levelPoints, 0);
  EXPECT_EQ(dropSeconds, 4);
  EXPECT_EQ(dropHundredths, 0);
  // Kept across games: the table, and the x of the wheel turned last.
  EXPECT_EQ(state.highScores.scores[0], 321);
  EXPECT_EQ(state.highScores.names[0], "ann");
  EXPECT_EQ(rotatingWheelX, 345);
}

}  // namespace
}  // namespace zomp::testing
