#pragma once
// The state of play: the record the game loop owns for its whole run, and the board held in
// program-wide globals (game/board_variables.h) that every game starts afresh with the
// new-game reset.
#include <cstdint>

#include "game/board_variables.h"
#include "input/deadline.h"
#include "input/hit_rect.h"
#include "screens/high_score_table.h"

namespace zomp {

inline constexpr int maxLevel = 10;
inline constexpr std::int16_t maxScore = 32767;

// Wheel slots.
inline constexpr int topSlot = 0;
inline constexpr int leftSlot = 1;
inline constexpr int bottomSlot = 2;
inline constexpr int rightSlot = 3;

struct GameState {
  HighScoreTable highScores;
  Deadline lampDeadline;
  Deadline rotationDeadline;
  Deadline dropDeadline;
  Deadline flashDeadline;
  HitRect boardRect;
  HitRect leftStoreRect;
  HitRect rightStoreRect;
  HitRect menuButtonRect;
  std::int16_t mouseButtons = 0;
  std::int16_t mouseX = 0;
  std::int16_t mouseY = 0;
  bool incomingShown = false;
  BallColour wheels[columnCount][4] = {};  // [column][slot]
  std::uint8_t lastKey = 0;
  bool quitRequested = false;
};

// The drop interval from a level-up to level n on, indexed by level (2 to 10).
extern const std::uint16_t levelDropSeconds[maxLevel + 1];
extern const std::uint16_t levelDropHundredths[maxLevel + 1];

// Empties the board and puts score, level, interval, rotation and flash back to their start.
void newGameReset(GameState& state);

// The record of the game loop while it runs, for tools that look on; null otherwise.
const GameState* runningGameState();
void setRunningGameState(const GameState* state);

}  // namespace zomp
