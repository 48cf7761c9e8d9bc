#pragma once
// The board: program-wide variables with fixed values at program load. This list is the one
// place they are named; their declarations, definitions, the new-game reset and the state
// dump of the scripted machine are all made from it, so a variable added here is reset and
// dumped without a further edit.
//
// One line each: X(type, name, value at load, what the new-game reset does)
//   reset - puts the value at load back
//   kept  - leaves the value alone (set again when its action starts, or by the game loop)
#include <cstdint>

namespace zomp {

// 0 empty; 1, 2 and 3 the colours of columns 0, 1 and 2; 4 the colour every column takes.
using BallColour = std::uint8_t;
inline constexpr BallColour jokerBall = 4;  // the colour every column takes

inline constexpr int columnCount = 3;
inline constexpr int queueLength = 8;   // cells 0 (bottom) to 7 of a column
inline constexpr int incomingCell = 8;  // the ball shown above the column until it drops

using ColumnCells = BallColour[columnCount][incomingCell + 1];
using QueueCounts = std::uint8_t[columnCount];

#define ZOMP_BOARD_VARIABLES(X)                                                         \
  X(std::int16_t, rotatingWheelX, 201, kept) /* wheel left x of the wheel turned */     \
  X(ColumnCells, columnCells, {}, reset)     /* queue cells 0 to 7, incoming cell 8 */  \
  X(QueueCounts, queueCount, {}, reset)      /* balls in each column's queue, 0 to 8 */ \
  X(BallColour, leftStore, 0, reset)                                                    \
  X(BallColour, rightStore, 0, reset)                                                   \
  X(std::uint8_t, rotationPhase, 0, reset) /* 0 idle, else the next step, 1 to 4 */     \
  X(std::uint8_t, rotatingColumn, 0, reset)                                             \
  X(std::int8_t, rotationStep, +1, reset) /* +1 or -1, added after each step */         \
  X(std::uint8_t, flashColumn, 0, reset)  /* 0 no flash, else the column plus one */    \
  X(std::uint8_t, flashPhase, 0, reset)   /* 2 first flash step next, 1 the last */     \
  X(BallColour, flashColour, 0, reset)                                                  \
  X(std::int16_t, score, 0, reset)                                                      \
  X(std::uint8_t, level, 1, reset)                                                      \
  X(std::uint8_t, levelPoints, 0, reset) /* towards the next level, 0 to 99 */          \
  X(std::uint16_t, dropSeconds, 4, reset)                                               \
  X(std::uint16_t, dropHundredths, 0, reset)                                            \
  X(bool, rotationLock, false, reset) /* no mouse input while a wheel turns */          \
  X(bool, lampOn, false, kept)        /* the lamp picture drawn last; the loop sets it */

#define ZOMP_DECLARE_BOARD_VARIABLE(type, name, atLoad, atNewGame) extern type name;
ZOMP_BOARD_VARIABLES(ZOMP_DECLARE_BOARD_VARIABLE)
#undef ZOMP_DECLARE_BOARD_VARIABLE

}  // namespace zomp
