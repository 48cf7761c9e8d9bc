/*
 * Draws the wheels, queues, score and stage picture straight from the game state and the board
 * globals. Wheels go through putWheel, which lays the balls over the wheel picture, and drawBoard
 * builds the whole screen from these steps, background first. showScore also changes state: its
 * updates drive the level and the drop interval.
 */
#include "game/board_drawing.h"

#include "frame/game_files.h"
#include "frame/graphics.h"
#include "game/board_geometry.h"
#include "input/mouse.h"
#include "pictures/digits.h"
#include "pictures/picture_bank.h"
#include "pictures/picture_file.h"

namespace zomp {

void clearWheel(GameState& state, int column) {
  for (BallColour& slot : state.wheels[column]) slot = 0;
}

void eraseCell(int x, int y) {
  Bar(x, y, x + ballSize, y + ballSize);
}

void drawQueue(int column) {
  const int x = ballX(column);
  const int count = queueCount[column];
  for (int cell = 0; cell < count; ++cell) {
    PutImage(x, queueCellY(cell), ballImage[columnCells[column][cell]], copyPut);
  }
  // The place above the top ball, so that a ball that moved down leaves no copy behind.
  eraseCell(x, queueCellY(count));
}

void putWheel(int pose, int column, int x, const BallColour (&slots)[4]) {
  PutImage(x, wheelTop, wheelImage[pose][column], copyPut);
  for (int slot = 0; slot < 4; ++slot) {
    // Colour 0 is an empty slot, so the wheel picture stays bare there.
    if (slots[slot] == 0) continue;
    const SlotPosition& place = slotPositions[pose][slot];
    PutImage(x + place.dx, place.y, ballImage[slots[slot]], orPut);
  }
}

void drawWheel(const GameState& state, int column) {
  putWheel(uprightPose, column, wheelLeftX(column), state.wheels[column]);
}

void showScore(std::int16_t value) {
  ++levelPoints;
  putNumber(scoreLastDigitX, scoreY, static_cast<std::uint16_t>(value));
  if (levelPoints < 100) return;
  levelPoints = 0;
  // Level 10 is the last: its hundredth update only starts the count again.
  if (level >= maxLevel) return;
  ++level;
  PutImage(stageX, stageY, stageImage[level], copyPut);
  // At level 2 this makes 3 s and 7 hundredths, used from the next drop on.
  dropSeconds = levelDropSeconds[level];
  dropHundredths = levelDropHundredths[level];
}

void resetScoreDigits() {
  for (int cell = 0; cell < 4; ++cell) {
    PutImage(scoreLastDigitX - digitWidth * (3 - cell), scoreY, digitImage[0], copyPut);
  }
}

void drawBoard(const GameState& state) {
  mouseHide();
  clearScreen(0);
  drawPictureTransparent(0, 0, boardPicture.width, boardPicture.height, boardPicture.fileName());
  resetScoreDigits();
  // Stage 1 is fixed here, so level must already be reset.
  PutImage(stageX, stageY, stageImage[1], copyPut);
  for (int column = 0; column < columnCount; ++column) drawWheel(state, column);
  for (int column = 0; column < columnCount; ++column) drawQueue(column);
  mouseShow();
}

}  // namespace zomp
