// The four balls, one above the other: colours 1 to 3 of the columns and the joker, each
// with its mark.
#include "canvas.h"
#include "geometry.h"
#include "marks.h"
#include "pictures.h"

namespace zomp::art {

void drawBall(Canvas& canvas, int x, int y, int colour) {
  const double c = 10;
  canvas.sphere(x + c, y + c, ballRadius, ballShades(colour));
  drawMark(canvas, x + c, y + c, ballRadius, colour);
  // The glint, out on the lit shoulder where no mark reaches it.
  canvas.disc(x + 5.5, y + 5.5, 1.2, 15);
}

Canvas makeBalls() {
  Canvas canvas(ballPicture.width, ballPicture.height);
  for (int colour = 1; colour <= 4; ++colour) {
    drawBall(canvas, ballPicture.strip.x(colour - 1), ballPicture.strip.y(colour - 1), colour);
  }
  return canvas;
}

}  // namespace zomp::art
