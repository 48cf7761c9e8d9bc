#pragma once
// A quarter turn of one wheel, started by a press on the board and drawn in three timed
// steps of 0.10 s; the right button alone turns clockwise, any other counter-clockwise.
#include <cstdint>

#include "game/game_state.h"

namespace zomp {

void startRotation(GameState& state, std::int16_t buttons, std::int16_t x);
void stepRotation(GameState& state);

void rotateSlotsCounterClockwise(BallColour (&slots)[4]);
void rotateSlotsClockwise(BallColour (&slots)[4]);

}  // namespace zomp
