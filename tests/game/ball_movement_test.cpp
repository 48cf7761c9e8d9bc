/*
 * Checks how balls travel from the queues into the wheels, between wheels and side stores, and out
 * at the bottom for points. transferBalls does the feeding, passing and sorting, stepFlash moves a
 * sorted ball down the screen, and clearWheels empties the wheels at a cost. Part of the state is
 * in the state object and part in globals such as score and level, so loops over cases call
 * newGameReset first. Moves are checked both in that state and in the pixels drawn, on a screen
 * painted in one colour so that untouched places can be told apart.
 */
#include "game/ball_movement.h"

#include <gtest/gtest.h>

#include "game/board_drawing.h"
#include "game/board_setup.h"

namespace zomp::testing {
namespace {

using BallMovement = BoardTest;

TEST_F(BallMovement, FeedTakesOneBallPerColumnIntoAnEmptyTopSlot) {
  paintScreen(boardColour);
  setQueue(0, {1, 2, 3});
  setQueue(1, {4});
  setQueue(2, {2, 3});
  state.wheels[1][topSlot] = 3;  // occupied: column 1 keeps its ball
  // 5 is none of the wheels 0 to 2, so the feed runs without any wheel passing or sorting balls.
  transferBalls(state, 5);
  EXPECT_EQ(wheel(0), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(queue(0), (std::vector<int>{2, 3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(queueCount[0], 2);
  EXPECT_EQ(queue(1), (std::vector<int>{4, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(wheel(2), (std::vector<int>{2, 0, 0, 0}));
  EXPECT_EQ(queueCount[2], 1);
  // The queue is drawn moved down, the old top cell blanked, the ball in its wheel.
  EXPECT_EQ(screen().ballAt(226, 183), 2);
  // Queue cells lie 21 pixels apart with the front at y 183, so the third of three balls stood at
  // 141.
  EXPECT_TRUE(screen().erasedAt(226, 141));
  EXPECT_EQ(screen().ballAt(201 + 24, 204), 1);
  EXPECT_EQ(machine.screen.at(298, 183), boardColour);  // column 1 not redrawn
}

// A wheel is written as top, left, bottom, right, and 0 is an empty slot or store. The points are
// expected in both score and levelPoints.
struct Transfer {
  const char* name;
  std::uint8_t rotated;
  std::vector<int> before[3];
  BallColour leftStoreBefore, rightStoreBefore;
  std::vector<int> after[3];
  BallColour leftStoreAfter, rightStoreAfter;
  int points;
};

TEST_F(BallMovement, TurnedWheelGivesItsSideBallsAwayAndSortsItsBottomBall) {
  // Take wheel 0 with {0, 2, 1, 3}: the left 2 goes to the empty left store, the right 3 to the
  // left slot of wheel 1, and the bottom 1 is sorted for one point. In the bottom slot wheel 0
  // takes colour 1, wheel 2 takes colour 3, and every wheel takes 4. A ball whose destination is
  // full stays where it is.
  const Transfer cases[] = {
      {"wheel 1 passes both side balls",
       1,
       {{0, 0, 0, 0}, {0, 3, 1, 1}, {0, 0, 0, 0}},
       0,
       0,
       {{0, 0, 0, 3}, {0, 0, 1, 0}, {0, 1, 0, 0}},
       0,
       0,
       0},
      {"wheel 1 blocked on both sides",
       1,
       {{0, 0, 0, 2}, {0, 3, 0, 1}, {0, 4, 0, 0}},
       0,
       0,
       {{0, 0, 0, 2}, {0, 3, 0, 1}, {0, 4, 0, 0}},
       0,
       0,
       0},
      {"wheel 0 into the left store and wheel 1",
       0,
       {{0, 2, 1, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       0,
       0,
       {{0, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 0, 0}},
       2,
       0,
       1},
      {"full left store keeps the ball in wheel 0",
       0,
       {{0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       4,
       0,
       {{0, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       4,
       0,
       0},
      {"wheel 2 into wheel 1 and the right store",
       2,
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 3, 2}},
       0,
       0,
       {{0, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 0}},
       0,
       2,
       1},
      {"colour 4 sorts in every wheel: 0",
       0,
       {{0, 0, 4, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       0,
       0,
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       0,
       0,
       1},
      {"colour 4 sorts in every wheel: 1",
       1,
       {{0, 0, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 0}},
       0,
       0,
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       0,
       0,
       1},
      {"colour 4 sorts in every wheel: 2",
       2,
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 4, 0}},
       0,
       0,
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       0,
       0,
       1},
      {"a foreign colour stays in the bottom slot",
       0,
       {{0, 0, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       0,
       0,
       {{0, 0, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
       0,
       0,
       0},
      {"only the turned wheel sorts",
       1,
       {{0, 0, 1, 0}, {0, 0, 3, 0}, {0, 0, 3, 0}},
       0,
       0,
       {{0, 0, 1, 0}, {0, 0, 3, 0}, {0, 0, 3, 0}},
       0,
       0,
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newGameReset(state);
    for (int w = 0; w < 3; ++w) {
      setWheel(w, static_cast<BallColour>(c.before[w][0]), static_cast<BallColour>(c.before[w][1]),
               static_cast<BallColour>(c.before[w][2]), static_cast<BallColour>(c.before[w][3]));
    }
    leftStore = c.leftStoreBefore;
    rightStore = c.rightStoreBefore;
    paintScreen(boardColour);
    transferBalls(state, c.rotated);
    for (int w = 0; w < 3; ++w) EXPECT_EQ(wheel(w), c.after[w]) << "wheel " << w;
    EXPECT_EQ(leftStore, c.leftStoreAfter);
    EXPECT_EQ(rightStore, c.rightStoreAfter);
    EXPECT_EQ(score, c.points);
    EXPECT_EQ(levelPoints, c.points);
    // The flash column counts from 1, because 0 means that no ball is falling.
    EXPECT_EQ(flashColumn, c.points ? c.rotated + 1 : 0);
    if (c.leftStoreAfter != c.leftStoreBefore) {
      EXPECT_EQ(screen().ballAt(179, 231), c.leftStoreAfter);
    }
    if (c.rightStoreAfter != c.rightStoreBefore) {
      EXPECT_EQ(screen().ballAt(416, 231), c.rightStoreAfter);
    }
  }
}

TEST_F(BallMovement, SortedBallFallsInTwoStepsOfATenthAndScoresOnePoint) {
  // Five hundredths before a full second, so the tenth added to 10.95 has to carry: the deadline
  // is second 11, hundredth 5.
  machine.setClock(12, 30, 10, 95);
  paintScreen(boardColour);
  resetScoreDigits();
  score = 41;
  setWheel(1, 0, 0, 4, 0);
  transferBalls(state, 1);
  EXPECT_EQ(score, 42);
  EXPECT_EQ(screen().scoreField(), "0042");
  EXPECT_EQ(flashColumn, 2);
  EXPECT_EQ(flashPhase, 2);
  EXPECT_EQ(flashColour, 4);
  EXPECT_EQ(state.flashDeadline.minute(), 30);
  EXPECT_EQ(state.flashDeadline.second(), 11);
  EXPECT_EQ(state.flashDeadline.hundredth(), 5);
  EXPECT_EQ(screen().ballAt(298, 290), 4);
  EXPECT_EQ(machine.screen.at(273 + 25, 254), 0);  // gone from the wheel

  // This step erases the ball at y 290, draws it at 340 and sets the deadline a tenth later, from
  // 11.05 to 11.15.
  stepFlash(state);
  EXPECT_TRUE(screen().erasedAt(298, 290));
  EXPECT_EQ(screen().ballAt(298, 340), 4);
  EXPECT_EQ(flashPhase, 1);
  EXPECT_EQ(state.flashDeadline.hundredth(), 15);

  // The last step only erases the ball and sets the column to 0, which ends the flash.
  stepFlash(state);
  EXPECT_TRUE(screen().erasedAt(298, 340));
  EXPECT_EQ(flashColumn, 0);
}

TEST_F(BallMovement, ScoreStopsRisingAtItsLargestValue) {
  // At the maximum the point is lost to the score but still counts towards the next level.
  score = maxScore;
  setWheel(0, 0, 0, 1, 0);
  transferBalls(state, 0);
  EXPECT_EQ(score, maxScore);
  EXPECT_EQ(levelPoints, 1);
}

TEST_F(BallMovement, StoreReturnsItsBallOnlyIntoAnEmptySideSlot) {
  const struct {
    BallColour store, slot;
    BallColour storeAfter, slotAfter;
  } cases[] = {{3, 0, 0, 3}, {3, 1, 3, 1}, {0, 0, 0, 0}, {0, 2, 0, 2}};
  for (const auto& c : cases) {
    newGameReset(state);
    paintScreen(boardColour);
    // Both sides get the same values, so one row checks the left and the right release as mirror
    // images.
    leftStore = rightStore = c.store;
    state.wheels[0][leftSlot] = state.wheels[2][rightSlot] = c.slot;
    releaseLeftStore(state);
    releaseRightStore(state);
    EXPECT_EQ(leftStore, c.storeAfter);
    EXPECT_EQ(rightStore, c.storeAfter);
    EXPECT_EQ(state.wheels[0][leftSlot], c.slotAfter);
    EXPECT_EQ(state.wheels[2][rightSlot], c.slotAfter);
    const bool moved = c.store != c.storeAfter;
    EXPECT_EQ(screen().erasedAt(179, 231), moved);
    EXPECT_EQ(screen().erasedAt(416, 231), moved);
    if (moved) {
      // The wheels start at x 201, 273 and 345, 72 apart; 0 and 49 are the offsets of the left and
      // right slots.
      EXPECT_EQ(screen().ballAt(201 + 0, 231), c.slotAfter);
      EXPECT_EQ(screen().ballAt(345 + 49, 231), c.slotAfter);
    }
  }
}

TEST_F(BallMovement, SpaceEmptiesTheWheelsRefillsTheTopsAndCostsPoints) {
  for (int w = 0; w < 3; ++w) setWheel(w, 1, 2, 3, 4);
  setQueue(0, {2, 3});
  setQueue(2, {1});
  leftStore = 4;
  flashColumn = 1;
  flashPhase = 2;
  // Level 7 is the last one on which clearing works.
  level = 7;
  score = 10;
  paintScreen(boardColour);
  clearWheels(state);
  EXPECT_EQ(wheel(0), (std::vector<int>{2, 0, 0, 0}));
  EXPECT_EQ(wheel(1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(wheel(2), (std::vector<int>{1, 0, 0, 0}));
  EXPECT_EQ(queue(0), (std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(queueCount[2], 0);
  // The cost is 25 points, as 130 becoming 105 shows below; with only 10 the score stops at 0
  // instead of going negative.
  EXPECT_EQ(score, 0);
  EXPECT_EQ(levelPoints, 1);
  // The stores and a ball already falling are not part of the wheels and stay as they were.
  EXPECT_EQ(leftStore, 4);
  EXPECT_EQ(flashColumn, 1);
  EXPECT_EQ(screen().scoreField(), "0000");
  EXPECT_EQ(screen().ballAt(201 + 24, 204), 2);
  EXPECT_EQ(machine.screen.at(273 + 24, 204), 0);  // wheel 1 redrawn empty
  EXPECT_EQ(machine.screen.at(226, 184), ballPixel(3));
  EXPECT_TRUE(screen().erasedAt(226, 162));

  // The penalty draws over a reset field, and it can be the update that raises the level.
  resetScoreDigits();
  showScore(130);
  score = 130;
  level = 1;
  // Clearing also adds one level point, here from 99 to 100, and that lifts level 1 to 2.
  levelPoints = 99;
  clearWheels(state);
  EXPECT_EQ(score, 105);
  EXPECT_EQ(screen().scoreField(), "0105");
  EXPECT_EQ(level, 2);
  EXPECT_EQ(screen().stageAt(), 2);
}

TEST_F(BallMovement, SpaceDoesNothingFromLevelEightOn) {
  for (int lvl : {8, 9, 10}) {
    SCOPED_TRACE(lvl);
    newGameReset(state);
    for (int w = 0; w < 3; ++w) setWheel(w, 1, 2, 3, 4);
    level = static_cast<std::uint8_t>(lvl);
    score = 50;
    paintScreen(boardColour);
    clearWheels(state);
    EXPECT_EQ(wheel(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(score, 50);
    EXPECT_EQ(levelPoints, 0);
    // A pixel still in the board colour shows that the refused clearing did not redraw the wheel
    // either.
    EXPECT_EQ(machine.screen.at(300, 240), boardColour);
  }
}

}  // namespace
}  // namespace zomp::testing
