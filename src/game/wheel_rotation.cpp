#include "game/wheel_rotation.h"

#include "game/ball_movement.h"
#include "game/board_drawing.h"
#include "game/board_geometry.h"
#include "input/mouse.h"

namespace zomp {

void startRotation(GameState& state, std::int16_t buttons, std::int16_t x) {
  rotationLock = true;
  readClock(state.rotationDeadline);
  advanceDeadline(0, 10, state.rotationDeadline);
  if (buttons == 2) {
    rotationPhase = 3;
    rotationStep = -1;
  } else {
    rotationPhase = 2;
    rotationStep = +1;
  }
  // Shared borders go to the left wheel; wheel 2's range reaches past its picture.
  if (x >= 201 && x <= 273) {
    rotatingColumn = 0;
  } else if (x >= 273 && x <= 345) {
    rotatingColumn = 1;
  } else if (x >= 345 && x <= 437) {
    rotatingColumn = 2;
  }
  rotatingWheelX = static_cast<std::int16_t>(wheelLeftX(rotatingColumn));
}

void stepRotation(GameState& state) {
  advanceDeadline(0, 10, state.rotationDeadline);
  mouseHide();
  BallColour(&slots)[4] = state.wheels[rotatingColumn];
  switch (rotationPhase) {
    case 1:
      putWheel(0, rotatingColumn, rotatingWheelX, slots);
      transferBalls(state, rotatingColumn);
      break;
    case 2: putWheel(1, rotatingColumn, rotatingWheelX, slots); break;
    case 3:
      // Clockwise turns the data first, so its balls show 30 and 60 degrees past old slots.
      if (rotationStep == -1) rotateSlotsClockwise(slots);
      putWheel(2, rotatingColumn, rotatingWheelX, slots);
      break;
    case 4:
      if (rotationStep == +1) rotateSlotsCounterClockwise(slots);
      putWheel(0, rotatingColumn, rotatingWheelX, slots);
      transferBalls(state, rotatingColumn);
      break;
    default: break;
  }
  mouseShow();
  rotationPhase = static_cast<std::uint8_t>(rotationPhase + rotationStep);
  if (rotationPhase == 5 || rotationPhase == 0) {
    rotationPhase = 0;
    rotationLock = false;
  }
}

void rotateSlotsCounterClockwise(BallColour (&slots)[4]) {
  const BallColour oldTop = slots[topSlot];
  slots[topSlot] = slots[rightSlot];
  slots[rightSlot] = slots[bottomSlot];
  slots[bottomSlot] = slots[leftSlot];
  slots[leftSlot] = oldTop;
}

void rotateSlotsClockwise(BallColour (&slots)[4]) {
  const BallColour oldTop = slots[topSlot];
  slots[topSlot] = slots[leftSlot];
  slots[leftSlot] = slots[bottomSlot];
  slots[bottomSlot] = slots[rightSlot];
  slots[rightSlot] = oldTop;
}

}  // namespace zomp
