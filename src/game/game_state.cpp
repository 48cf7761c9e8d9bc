#include "game/game_state.h"

#include <algorithm>

#include "game/board_drawing.h"

namespace zomp {

std::int16_t rotatingWheelX = 201;
BallColour columnCells[columnCount][9] = {};
std::uint8_t queueCount[columnCount] = {};
BallColour leftStore = 0;
BallColour rightStore = 0;
std::uint8_t rotationPhase = 0;
std::uint8_t rotatingColumn = 0;
std::int8_t rotationStep = +1;
std::uint8_t flashColumn = 0;
std::uint8_t flashPhase = 0;
BallColour flashColour = 0;
std::int16_t score = 0;
std::uint8_t level = 1;
std::uint8_t levelPoints = 0;
std::uint16_t dropSeconds = 4;
std::uint16_t dropHundredths = 0;
bool rotationLock = false;
bool lampOn = false;

// Level 1 keeps the 4 s of the reset; the second table counts hundredths (3.07 s at level 2).
const std::uint16_t levelDropSeconds[maxLevel + 1] = {4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
const std::uint16_t levelDropHundredths[maxLevel + 1] = {0, 0, 7, 4, 1, 8, 5, 2, 9, 6, 3};

namespace {
const GameState* running = nullptr;
}

void newGameReset(GameState& state) {
  std::fill(std::begin(queueCount), std::end(queueCount), 0);
  leftStore = 0;
  rightStore = 0;
  rotationPhase = 0;
  rotatingColumn = 0;
  rotationStep = +1;
  flashColumn = 0;
  flashPhase = 0;
  flashColour = 0;
  score = 0;
  level = 1;
  levelPoints = 0;
  dropSeconds = 4;
  dropHundredths = 0;
  rotationLock = false;
  for (int column = 0; column < columnCount; ++column) clearWheel(state, column);
  for (auto& cells : columnCells) std::fill(std::begin(cells), std::end(cells), 0);
  state.incomingShown = false;
}

const GameState* runningGameState() {
  return running;
}
void setRunningGameState(const GameState* state) {
  running = state;
}

}  // namespace zomp
