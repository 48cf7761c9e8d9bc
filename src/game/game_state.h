#pragma once
// The state of play: the record the game loop owns for its whole run, and the board held in
// program-wide globals that every game starts afresh with the new-game reset.
#include <cstdint>

#include "input/deadline.h"
#include "input/hit_rect.h"
#include "screens/high_score_table.h"

namespace zomp {

// 0 empty; 1, 2 and 3 the colours of columns 0, 1 and 2; 4 the colour every column takes.
using BallColour = std::uint8_t;

inline constexpr int columnCount = 3;
inline constexpr int queueLength = 8;   // cells 0 (bottom) to 7 of a column
inline constexpr int incomingCell = 8;  // the ball shown above the column until it drops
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

// The game globals.
extern std::int16_t rotatingWheelX;
extern BallColour columnCells[columnCount][9];
extern std::uint8_t queueCount[columnCount];
extern BallColour leftStore;
extern BallColour rightStore;
extern std::uint8_t rotationPhase;
extern std::uint8_t rotatingColumn;
extern std::int8_t rotationStep;
extern std::uint8_t flashColumn;
extern std::uint8_t flashPhase;
extern BallColour flashColour;
extern std::int16_t score;
extern std::uint8_t level;
extern std::uint8_t levelPoints;
extern std::uint16_t dropSeconds;
extern std::uint16_t dropHundredths;
extern bool rotationLock;
extern bool lampOn;

// The drop interval from a level-up to level n on, indexed by level (2 to 10).
extern const std::uint16_t levelDropSeconds[maxLevel + 1];
extern const std::uint16_t levelDropHundredths[maxLevel + 1];

// Empties the board and puts score, level, interval, rotation and flash back to their start.
void newGameReset(GameState& state);

// The record of the game loop while it runs, for tools that look on; null otherwise.
const GameState* runningGameState();
void setRunningGameState(const GameState* state);

}  // namespace zomp
