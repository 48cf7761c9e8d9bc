#pragma once
// The marks that tell the ball colours apart without their colour: the balls of the left
// column are plain, those of the middle carry a ring, those of the right a dot, and the
// joker its star. Wheels, bins, the legend and the help page repeat them.
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace zomp::art {

enum class Mark { plain, ring, dot, star };

// The mark of ball colour 1 to 4.
Mark markOf(int colour);

// The shades of a ball of the colour, from the darkest to the lightest.
std::vector<std::uint8_t> ballShades(int colour);

// Lays the mark of the ball colour over a ball of the radius about (cx, cy) drawn in that
// colour's shades.
void drawMark(Canvas& canvas, double cx, double cy, double radius, int colour);

// A grey metal boss with a flat face in the ball colour and its mark: the hub of its wheel.
void drawBoss(Canvas& canvas, double cx, double cy, double radius, int colour);

// A ball of the colour, shaded and marked, of any radius: the small copies on the board.
void drawSmallBall(Canvas& canvas, double cx, double cy, double radius, int colour);

}  // namespace zomp::art
