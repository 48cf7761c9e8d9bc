#pragma once
// The small drawing steps of the board and the score field. Only drawBoard hides the mouse
// cursor itself; callers enclose the others in mouseHide and mouseShow.
#include <cstdint>

#include "game/game_state.h"

namespace zomp {

void clearWheel(GameState& state, int column);
void eraseCell(int x, int y);  // a black 22 x 22 square, one pixel more than a ball
void drawQueue(int column);
void drawWheel(const GameState& state, int column);  // upright, with its balls
// A wheel picture in one pose at x, with the balls of `slots` at that pose's places.
void putWheel(int pose, int column, int x, const BallColour (&slots)[4]);
// Draws the score right-aligned in the score field and counts one update towards the next
// level; the hundredth update raises the level (up to 10) and shortens the drop interval.
void showScore(std::int16_t value);
void resetScoreDigits();
void drawBoard(const GameState& state);

}  // namespace zomp
