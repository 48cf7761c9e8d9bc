// The icon: the plate's rounded square, a grey cross of arms, and a ball in each cup: the
// three column colours on the sides and at the top, the joker at the bottom, where sorted balls
// leave a wheel; each ball with the mark it has in the game.
#include "icon.h"

#include <algorithm>
#include <cmath>

#include "marks.h"
#include "palette_roles.h"

namespace zomp::art {
namespace {

// Whether a pixel centre lies in a square of side `size` with corners rounded by `radius`.
bool inRoundedSquare(int x, int y, int size, double radius) {
  const double cx = x + 0.5, cy = y + 0.5;
  const double nearX = std::clamp(cx, radius, size - radius);
  const double nearY = std::clamp(cy, radius, size - radius);
  return std::hypot(cx - nearX, cy - nearY) <= radius;
}

void drawIconBall(Canvas& canvas, double cx, double cy, double radius, int colour, bool shaded) {
  if (shaded) {
    // As the game draws its balls: shaded, marked, with a glint on the lit shoulder.
    canvas.sphere(cx, cy, radius, ballShades(colour));
    drawMark(canvas, cx, cy, radius, colour);
    canvas.disc(cx - radius * 0.47, cy - radius * 0.47, std::max(0.5, radius * 0.125), 15);
  } else if (colour == 4) {
    canvas.disc(cx, cy, radius, 15);
    canvas.disc(cx, cy, radius * 0.3, 13);
  } else {
    canvas.disc(cx, cy, radius, columnHues[colour - 1].light);
  }
}

}  // namespace

Icon makeIcon(int size) {
  // Drawn in units of a 64-pixel icon; the smallest sizes get larger balls, which stay
  // readable there, and flat colours, where dithering would only blur them.
  const double unit = size / 64.0;
  const bool tiny = size < 32;
  const double centre = (size - 1) / 2.0;  // the canvas puts pixel centres on whole numbers
  const double corner = std::max(2.0, 10 * unit);
  const int rim = std::max(1, static_cast<int>(std::lround(2 * unit)));
  const double reach = tiny ? 0.25 * size : 17 * unit;
  const double ballRadius = tiny ? 0.16 * size : 8 * unit;
  const double cupRadius = ballRadius + std::max(1.0, 1.5 * unit);

  Icon icon{Canvas(size, size), Canvas(size, size)};
  Canvas& c = icon.colours;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      if (!inRoundedSquare(x, y, size, corner)) continue;
      icon.shape.set(x, y, 1);
      // The rim: light towards the top left, dark towards the bottom right.
      const bool inside = inRoundedSquare(x - rim, y - rim, size - 2 * rim, corner - rim);
      c.set(x, y, inside ? 0 : (x + y < size - 1 ? 7 : 8));
    }
  }

  // Up, left, down and right: which ball colour each cup holds.
  struct Cup {
    double dx, dy;
    int colour;
  };
  const Cup cups[] = {{0, -1, 2}, {-1, 0, 1}, {0, 1, 4}, {1, 0, 3}};
  const double arm = std::max(1.0, 6 * unit);
  for (const Cup& cup : cups) {
    const double x = centre + cup.dx * reach, y = centre + cup.dy * reach;
    if (!tiny) c.thickLine(centre, centre, x, y, arm + 2 * unit, 8);
    c.thickLine(centre, centre, x, y, arm, 7);
  }
  for (const Cup& cup : cups) {
    const double x = centre + cup.dx * reach, y = centre + cup.dy * reach;
    if (!tiny) c.disc(x, y, cupRadius, 8);
    drawIconBall(c, x, y, ballRadius, cup.colour, !tiny);
  }
  if (tiny) {
    c.disc(centre, centre, 0.08 * size, 8);
  } else {
    c.disc(centre, centre, 5 * unit, 8);
    c.sphere(centre, centre, 4.2 * unit, {8, 7, 7, 15});
  }
  return icon;
}

Icon makeFullBleedIcon(int size) {
  // Launchers keep at least the middle circle of 80 % of the side; the plate's rounded corners
  // stay inside it at this share of the side.
  const int inner = static_cast<int>(std::lround(size * 0.62));
  const Icon icon = makeIcon(inner);
  Icon bleed{Canvas(size, size), Canvas(size, size, 1)};
  bleed.colours.blit(icon.colours, (size - inner) / 2, (size - inner) / 2);
  return bleed;
}

}  // namespace zomp::art
