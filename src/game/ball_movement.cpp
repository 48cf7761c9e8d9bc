/*
 * Moves balls between the queues, the wheels and the two stores, changing the shared game data
 * first and then redrawing what changed. A ball passes on only when the place it goes to is 0, so
 * a blocked ball stays where it is and none is overwritten. A sorted ball leaves its wheel at once
 * and lives on only in the flash variables, which stepFlash takes through two stages.
 */
#include "game/ball_movement.h"

#include <algorithm>

#include "frame/graphics.h"
#include "game/board_drawing.h"
#include "game/board_geometry.h"
#include "input/mouse.h"
#include "pictures/picture_bank.h"

namespace zomp {
namespace {

// The bottom ball of each queue into its wheel's empty top slot, one ball per column.
void feedTopSlots(GameState& state) {
  for (int column = 0; column < columnCount; ++column) {
    BallColour(&cells)[9] = columnCells[column];
    BallColour& top = state.wheels[column][topSlot];
    if (cells[0] == 0 || top != 0) continue;
    top = cells[0];
    // The queue closes up by one cell and its last cell becomes 0: colours 3, 1, 2 from the bottom
    // become 1, 2, 0.
    std::copy(cells + 1, cells + queueLength, cells);
    cells[queueLength - 1] = 0;
    --queueCount[column];
    mouseHide();
    drawQueue(column);
    drawWheel(state, column);
    mouseShow();
  }
}

// A side pass between wheel `left` (its right slot) and wheel left + 1 (its left slot).
void passBetween(GameState& state, int left, BallColour& from, BallColour& to) {
  if (from == 0 || to != 0) return;
  to = from;
  from = 0;
  mouseHide();
  drawWheel(state, left);
  drawWheel(state, left + 1);
  mouseShow();
}

void passIntoStore(GameState& state, int column, BallColour& from, BallColour& store, int storeX) {
  if (from == 0 || store != 0) return;
  store = from;
  from = 0;
  mouseHide();
  drawWheel(state, column);
  // The store must already hold the ball here, because its new value picks the picture.
  PutImage(storeX, storeY, ballImage[store], copyPut);
  mouseShow();
}

void sortBottomBall(GameState& state, int column) {
  BallColour& bottom = state.wheels[column][bottomSlot];
  // Columns count from 0 and colours from 1, so wheel 0 sorts colour 1; a joker is sorted in any
  // wheel.
  if (bottom != column + 1 && bottom != jokerBall) return;
  // Kept one higher than the column, so that 0 can mean that no ball is flashing.
  flashColumn = static_cast<std::uint8_t>(column + 1);
  flashPhase = 2;
  // Copied before the slot is cleared, since `bottom` refers to the slot itself.
  flashColour = bottom;
  bottom = 0;
  readClock(state.flashDeadline);
  advanceDeadline(0, 10, state.flashDeadline);
  mouseHide();
  drawWheel(state, column);
  PutImage(ballX(column), firstFlashY, ballImage[flashColour], copyPut);
  // The score stops rising at its largest value instead of wrapping.
  if (score < maxScore) ++score;
  showScore(score);
  mouseShow();
}

}  // namespace

// Balls only leave the turned wheel here; a neighbour's side ball is not drawn into it, even when
// its slot is free.
void transferBalls(GameState& state, std::uint8_t rotatedColumn) {
  feedTopSlots(state);
  auto& w = state.wheels;
  switch (rotatedColumn) {
    case 0:
      passIntoStore(state, 0, w[0][leftSlot], leftStore, leftStoreX);
      sortBottomBall(state, 0);
      passBetween(state, 0, w[0][rightSlot], w[1][leftSlot]);
      break;
    case 1:
      passBetween(state, 0, w[1][leftSlot], w[0][rightSlot]);
      sortBottomBall(state, 1);
      passBetween(state, 1, w[1][rightSlot], w[2][leftSlot]);
      break;
    case 2:
      passBetween(state, 1, w[2][leftSlot], w[1][rightSlot]);
      sortBottomBall(state, 2);
      passIntoStore(state, 2, w[2][rightSlot], rightStore, rightStoreX);
      break;
    default: break;
  }
}

// Needs flashColumn from 1 to 3. The first call moves the ball down and sets a new deadline; the
// second erases it and ends the flash.
void stepFlash(GameState& state) {
  const int x = ballX(flashColumn - 1);
  if (flashPhase == 2) {
    mouseHide();
    eraseCell(x, firstFlashY);
    PutImage(x, secondFlashY, ballImage[flashColour], copyPut);
    mouseShow();
    flashPhase = 1;
    advanceDeadline(0, 10, state.flashDeadline);
  } else {
    mouseHide();
    eraseCell(x, secondFlashY);
    mouseShow();
    flashColumn = 0;
  }
}

namespace {

// A stored ball goes back into the side slot of its wheel when that slot is free; it rests
// there until the wheel turns.
void releaseStore(GameState& state, BallColour& store, int column, int slot, int storeX) {
  BallColour& place = state.wheels[column][slot];
  if (store == 0 || place != 0) return;
  place = store;
  store = 0;
  mouseHide();
  eraseCell(storeX, storeY);
  drawWheel(state, column);
  mouseShow();
}

}  // namespace

void releaseLeftStore(GameState& state) {
  releaseStore(state, leftStore, 0, leftSlot, leftStoreX);
}

void releaseRightStore(GameState& state) {
  releaseStore(state, rightStore, 2, rightSlot, rightStoreX);
}

void clearWheels(GameState& state) {
  if (level >= 8) return;
  for (int column = 0; column < columnCount; ++column) clearWheel(state, column);
  // 5 is no wheel, so the emptied top slots are refilled from the queues and nothing is passed or
  // sorted.
  transferBalls(state, 5);
  // The score stops at 0: 110 becomes 85, and 10 becomes 0.
  score = static_cast<std::int16_t>(std::max(score - 25, 0));
  mouseHide();
  resetScoreDigits();
  // This also counts as an update towards the next level, although the score falls.
  showScore(score);
  for (int column = 0; column < columnCount; ++column) drawWheel(state, column);
  for (int column = 0; column < columnCount; ++column) drawQueue(column);
  mouseShow();
}

}  // namespace zomp
