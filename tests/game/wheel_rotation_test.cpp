#include "game/wheel_rotation.h"

#include <gtest/gtest.h>

#include "game/ball_movement.h"
#include "game/board_geometry.h"
#include "game/board_setup.h"

namespace zomp::testing {
namespace {

using WheelRotation = BoardTest;

TEST_F(WheelRotation, PressPicksTheWheelFromXWithSharedBordersToTheLeft) {
  const struct {
    int x, column, wheelX;
  } cases[] = {{202, 0, 201}, {273, 0, 201}, {274, 1, 273}, {345, 1, 273},
               {346, 2, 345}, {416, 2, 345}, {430, 2, 345}, {436, 2, 345}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    newGameReset(state);
    startRotation(state, 1, static_cast<std::int16_t>(c.x));
    EXPECT_EQ(rotatingColumn, c.column);
    EXPECT_EQ(rotatingWheelX, c.wheelX);
  }
}

TEST_F(WheelRotation, RightButtonAloneTurnsClockwise) {
  const struct {
    std::int16_t buttons;
    int phase, step;
  } cases[] = {{1, 2, +1}, {2, 3, -1}, {3, 2, +1}, {4, 2, +1}, {6, 2, +1}, {7, 2, +1}};
  machine.setClock(12, 0, 5, 37);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buttons);
    newGameReset(state);
    startRotation(state, c.buttons, 300);
    EXPECT_EQ(rotationPhase, c.phase);
    EXPECT_EQ(rotationStep, c.step);
    EXPECT_TRUE(rotationLock);
    EXPECT_EQ(state.rotationDeadline.second(), 5);
    EXPECT_EQ(state.rotationDeadline.hundredth(), 47);
  }
}

TEST_F(WheelRotation, SlotRotationsMoveEveryBallOneQuarter) {
  BallColour slots[4] = {1, 2, 3, 4};  // top, left, bottom, right
  rotateSlotsCounterClockwise(slots);
  EXPECT_EQ(std::vector<int>(slots, slots + 4), (std::vector<int>{4, 1, 2, 3}));
  rotateSlotsClockwise(slots);
  rotateSlotsClockwise(slots);
  EXPECT_EQ(std::vector<int>(slots, slots + 4), (std::vector<int>{2, 3, 4, 1}));
  for (int turn = 0; turn < 4; ++turn) rotateSlotsCounterClockwise(slots);
  EXPECT_EQ(std::vector<int>(slots, slots + 4), (std::vector<int>{2, 3, 4, 1}));
}

// Wheel 2 holds 4, 1, 3, 2 (top, left, bottom, right), with its neighbour's facing slot and
// the right store full, and colour 3 never reaching the bottom: no ball leaves, so each
// step's picture shows the pose and the slot data of that moment.
struct RotationCase {
  const char* name;
  std::int16_t buttons;
  int poses[3];
  std::vector<int> slots[3];  // the slots after each step
};

TEST_F(WheelRotation, ThreeStepsDrawThePosesInTheirOrder) {
  const RotationCase cases[] = {
      {"counter-clockwise", 1, {1, 2, 0}, {{4, 1, 3, 2}, {4, 1, 3, 2}, {2, 4, 1, 3}}},
      {"clockwise", 2, {2, 1, 0}, {{1, 3, 2, 4}, {1, 3, 2, 4}, {1, 3, 2, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    newGameReset(state);
    setWheel(2, 4, 1, 3, 2);
    state.wheels[1][rightSlot] = 1;
    rightStore = 1;
    paintScreen(boardColour);
    startRotation(state, c.buttons, 400);
    for (int step = 0; step < 3; ++step) {
      SCOPED_TRACE(step);
      ASSERT_TRUE(rotationLock);
      stepRotation(state);
      EXPECT_EQ(screen().wheelMarkAt(345), wheelMark(c.poses[step], 2));
      EXPECT_EQ(wheel(2), c.slots[step]);
      for (int slot = 0; slot < 4; ++slot) {
        const SlotPosition& place = slotPositions[c.poses[step]][slot];
        EXPECT_EQ(screen().ballAt(345 + place.dx, place.y), c.slots[step][slot]);
      }
    }
    EXPECT_FALSE(rotationLock);
    EXPECT_EQ(rotationPhase, 0);
    EXPECT_EQ(score, 0);
    // Each step moved the deadline on by 0.10 s from the one before.
    EXPECT_EQ(state.rotationDeadline.hundredth(), (machine.clockMs / 10 + 40) % 100);
  }
}

TEST_F(WheelRotation, LastStepHandsOverToTheTransfers) {
  // Counter-clockwise, the top ball goes left and on into the empty left store; the queue
  // feeds the emptied top slot.
  setWheel(0, 3, 0, 0, 0);
  setQueue(0, {2});
  startRotation(state, 1, 230);
  for (int step = 0; step < 3; ++step) stepRotation(state);
  EXPECT_EQ(leftStore, 3);
  EXPECT_EQ(wheel(0), (std::vector<int>{2, 0, 0, 0}));
  EXPECT_EQ(queueCount[0], 0);
}

TEST_F(WheelRotation, SpaceDuringATurnEmptiesTheWheelAndTheTurnGoesOn) {
  setWheel(1, 2, 3, 4, 1);
  setQueue(1, {3});
  level = 3;
  startRotation(state, 1, 300);
  stepRotation(state);
  clearWheels(state);
  EXPECT_EQ(wheel(1), (std::vector<int>{3, 0, 0, 0}));  // fed at once from the queue
  stepRotation(state);
  stepRotation(state);
  // The fed ball turned left and passed on into wheel 0.
  EXPECT_FALSE(rotationLock);
  EXPECT_EQ(wheel(1), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(wheel(0), (std::vector<int>{0, 0, 0, 3}));
}

}  // namespace
}  // namespace zomp::testing
