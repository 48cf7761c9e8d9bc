#pragma once
// How balls travel once they have left their column: the feed into the top slots, the passes
// of a turned wheel to its neighbours and stores, sorting with its point and short fall, the
// return of a stored ball, and the Space action that empties all wheels.
#include <cstdint>

#include "game/game_state.h"

namespace zomp {

// rotatedColumn 0 to 2: the wheel whose turn has just ended; any other value feeds only.
void transferBalls(GameState& state, std::uint8_t rotatedColumn);
void stepFlash(GameState& state);
void releaseLeftStore(GameState& state);
void releaseRightStore(GameState& state);
void clearWheels(GameState& state);

}  // namespace zomp
