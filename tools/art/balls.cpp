// The four balls, one above the other: colours 1 to 3 of the columns and the joker.
#include "canvas.h"
#include "geometry.h"
#include "palette_roles.h"
#include "pictures.h"

namespace zomp::art {

void drawBall(Canvas& canvas, int x, int y, int colour) {
  const double c = 10;
  if (colour == 4) {
    canvas.sphere(x + c, y + c, ballRadius, {8, 7, 7, 15, 15});
    canvas.star(x + c, y + c + 0.5, 7.5, 3.2, 5);
    canvas.star(x + c, y + c + 0.5, 6.0, 2.4, 13);
    canvas.set(x + 6, y + 5, 15);
    return;
  }
  const Hue& hue = columnHues[colour - 1];
  canvas.sphere(x + c, y + c, ballRadius, {hue.dark, hue.dark, hue.light, hue.light, hue.glint});
  canvas.disc(x + 6.5, y + 6, 1.2, 15);
}

Canvas makeBalls() {
  Canvas canvas(22, 84);
  for (int colour = 1; colour <= 4; ++colour) drawBall(canvas, 0, 21 * (colour - 1), colour);
  return canvas;
}

}  // namespace zomp::art
