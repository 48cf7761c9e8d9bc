/*
 * Carries a quarter turn through the board globals, one pose per call. startRotation chooses
 * direction and wheel and takes rotationLock; stepRotation then draws the pose for rotationPhase,
 * moves the phase on by rotationStep and frees the lock past the last one. The slots are turned
 * once per turn, at the first step clockwise and at the last counter-clockwise. The upright pose
 * ends both, followed by transferBalls.
 */
#include "game/wheel_rotation.h"

#include "game/ball_movement.h"
#include "game/board_drawing.h"
#include "game/board_geometry.h"
#include "input/mouse.h"

namespace zomp {
namespace {

constexpr int stepHundredths = 10;  // 0.10 s from one pose to the next
constexpr std::int16_t rightButtonOnly = 2;
// rotationPhase runs 2, 3, 4 counter-clockwise and 3, 2, 1 clockwise; one step past either
// end the turn is over.
constexpr std::uint8_t firstCounterClockwisePhase = 2;
constexpr std::uint8_t firstClockwisePhase = 3;
constexpr std::uint8_t pastCounterClockwiseEnd = 5;
constexpr std::uint8_t pastClockwiseEnd = 0;

}  // namespace

void startRotation(GameState& state, std::int16_t buttons, std::int16_t x) {
  rotationLock = true;
  readClock(state.rotationDeadline);
  advanceDeadline(0, stepHundredths, state.rotationDeadline);
  // An exact match, not a bit test: both buttons together give 3 and turn counter-clockwise.
  if (buttons == rightButtonOnly) {
    rotationPhase = firstClockwisePhase;
    rotationStep = -1;
  } else {
    rotationPhase = firstCounterClockwisePhase;
    rotationStep = +1;
  }
  // Shared borders go to the left wheel; wheel 2's range reaches past its picture.
  if (x >= wheelLeftX(0) && x <= wheelLeftX(1)) {
    rotatingColumn = 0;
  } else if (x >= wheelLeftX(1) && x <= wheelLeftX(2)) {
    rotatingColumn = 1;
  } else if (x >= wheelLeftX(2) && x <= boardArea.right) {
    rotatingColumn = 2;
  }
  rotatingWheelX = static_cast<std::int16_t>(wheelLeftX(rotatingColumn));
}

void stepRotation(GameState& state) {
  advanceDeadline(0, stepHundredths, state.rotationDeadline);
  mouseHide();
  BallColour(&slots)[4] = state.wheels[rotatingColumn];
  switch (rotationPhase) {
    case 1:
      putWheel(uprightPose, rotatingColumn, rotatingWheelX, slots);
      // Called with the slots already in their new places, while rotationPhase is still nonzero
      // and the lock still held.
      transferBalls(state, rotatingColumn);
      break;
    case 2: putWheel(thirtyDegreePose, rotatingColumn, rotatingWheelX, slots); break;
    case 3:
      // Clockwise turns the data first, so its balls show 30 and 60 degrees past old slots.
      if (rotationStep == -1) rotateSlotsClockwise(slots);
      putWheel(sixtyDegreePose, rotatingColumn, rotatingWheelX, slots);
      break;
    case 4:
      if (rotationStep == +1) rotateSlotsCounterClockwise(slots);
      putWheel(uprightPose, rotatingColumn, rotatingWheelX, slots);
      transferBalls(state, rotatingColumn);
      break;
    default: break;
  }
  mouseShow();
  rotationPhase = static_cast<std::uint8_t>(rotationPhase + rotationStep);
  // Counter-clockwise runs 2, 3, 4 and arrives at 5, which must become 0 because the game loop
  // takes any phase above 0 for a turn in progress.
  if (rotationPhase == pastCounterClockwiseEnd || rotationPhase == pastClockwiseEnd) {
    rotationPhase = 0;
    rotationLock = false;
  }
}

// Each ball moves one slot on: top, left, bottom, right holding 1, 2, 3, 0 become 0, 1, 2, 3.
void rotateSlotsCounterClockwise(BallColour (&slots)[4]) {
  const BallColour oldTop = slots[topSlot];
  slots[topSlot] = slots[rightSlot];
  slots[rightSlot] = slots[bottomSlot];
  slots[bottomSlot] = slots[leftSlot];
  slots[leftSlot] = oldTop;
}

// The inverse of the counter-clockwise turn: 1, 2, 3, 0 in the same slot order become 2, 3, 0, 1.
void rotateSlotsClockwise(BallColour (&slots)[4]) {
  const BallColour oldTop = slots[topSlot];
  slots[topSlot] = slots[leftSlot];
  slots[leftSlot] = slots[bottomSlot];
  slots[bottomSlot] = slots[rightSlot];
  slots[rightSlot] = oldTop;
}

}  // namespace zomp
