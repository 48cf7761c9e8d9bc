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

using WheelSlots = BallColour[columnCount][4];  // [column][slot]

// The record of the game loop, listed once: the struct below and the scripted machine's
// `state` command are both made from this list, so a new field needs one line here.
// X(type, name, value when the loop starts)
#define ZOMP_GAME_STATE_FIELDS(X)   \
  X(HighScoreTable, highScores, {}) \
  X(Deadline, lampDeadline, {})     \
  X(Deadline, rotationDeadline, {}) \
  X(Deadline, dropDeadline, {})     \
  X(Deadline, flashDeadline, {})    \
  X(HitRect, boardRect, {})         \
  X(HitRect, leftStoreRect, {})     \
  X(HitRect, rightStoreRect, {})    \
  X(HitRect, menuButtonRect, {})    \
  X(std::int16_t, mouseButtons, 0)  \
  X(std::int16_t, mouseX, 0)        \
  X(std::int16_t, mouseY, 0)        \
  X(bool, incomingShown, false)     \
  X(WheelSlots, wheels, {})         \
  X(std::uint8_t, lastKey, 0)       \
  X(bool, quitRequested, false)

struct GameState {
#define ZOMP_DECLARE_GAME_STATE_FIELD(type, name, atStart) type name = atStart;
  ZOMP_GAME_STATE_FIELDS(ZOMP_DECLARE_GAME_STATE_FIELD)
#undef ZOMP_DECLARE_GAME_STATE_FIELD
};

// The drop interval from a level-up to level n on, indexed by level (2 to 10).
extern const std::uint16_t levelDropSeconds[maxLevel + 1];
extern const std::uint16_t levelDropHundredths[maxLevel + 1];

// Empties the board and puts score, level, interval, rotation and flash back to their start.
void newGameReset(GameState& state);

// Every board variable, the kept ones too, back to its value at load (resetProgramState).
void restoreBoardVariablesAtLoad();

// The record of the game loop while it runs, for tools that look on; null otherwise.
const GameState* runningGameState();
void setRunningGameState(const GameState* state);

}  // namespace zomp
