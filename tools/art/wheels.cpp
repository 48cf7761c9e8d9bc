// The wheels: four arms whose cup ends hold the ball places, in three poses per column.
#include <cmath>

#include "canvas.h"
#include "geometry.h"
#include "palette_roles.h"
#include "pictures.h"

namespace zomp::art {
namespace {

struct Centre {
  double x, y;
};

Centre slotCentre(int pose, int slot) {
  const Point place = slotPositions[pose][slot];
  return {place.x + 10.0, place.y - wheelTop + 10.0};
}

void drawWheel(Canvas& canvas, int top, int pose, int column) {
  const Hue& hue = columnHues[column];
  Centre hub{0, 0};
  for (int slot = 0; slot < 4; ++slot) {
    hub.x += slotCentre(pose, slot).x / 4;
    hub.y += slotCentre(pose, slot).y / 4;
  }
  hub.y += top;
  double reach = 0;
  for (int slot = 0; slot < 4; ++slot) {
    const Centre cup = slotCentre(pose, slot);
    reach += std::hypot(cup.x - hub.x, cup.y + top - hub.y) / 4;
  }
  // The wheel's body: a dark disc, dithered, with a rim that ties the cups together.
  for (int y = 0; y < wheelSize; ++y) {
    for (int x = 0; x < wheelSize; ++x) {
      const double d = std::hypot(x - hub.x, y - top - (hub.y - top));
      if (d <= reach - 2 && (x + y) % 2 == 0) canvas.set(x, y + top, hue.dark);
    }
  }
  canvas.ring(hub.x, hub.y, reach - 2.0, reach + 1.0, hue.dark);
  canvas.ring(hub.x, hub.y, reach - 1.0, reach, hue.light);
  // Arms: a dark body with a light ridge along the middle.
  for (int slot = 0; slot < 4; ++slot) {
    const Centre cup = slotCentre(pose, slot);
    canvas.thickLine(hub.x, hub.y, cup.x, cup.y + top, 8.0, 8);
    canvas.thickLine(hub.x, hub.y, cup.x, cup.y + top, 6.0, hue.dark);
    canvas.thickLine(hub.x, hub.y, cup.x, cup.y + top, 2.5, hue.light);
  }
  // Cups: a light rim with a dark lip, black inside where the ball lies.
  for (int slot = 0; slot < 4; ++slot) {
    const Centre cup = slotCentre(pose, slot);
    canvas.disc(cup.x, cup.y + top, 13.2, 8);
    canvas.disc(cup.x, cup.y + top, 12.4, hue.light);
    canvas.ring(cup.x, cup.y + top, 11.2, 12.4, hue.light);
    canvas.disc(cup.x, cup.y + top, 11.2, hue.dark);
    canvas.disc(cup.x, cup.y + top, ballRadius + 0.9, 0);
  }
  // The hub: a grey boss with a bolt in the wheel's colour.
  canvas.disc(hub.x, hub.y, 7.2, 8);
  canvas.sphere(hub.x, hub.y, 6.4, {8, 7, 7, 15});
  canvas.disc(hub.x, hub.y, 2.0, hue.dark);
  // A black edge, where balls of the stores and the queue are erased next to the wheel.
  canvas.frameRect(0, top, wheelSize - 1, top + wheelSize - 1, 0);
}

}  // namespace

Canvas makeWheels(int pose) {
  Canvas canvas(wheelSize, 3 * wheelSize);
  // Each wheel on its own square, so that no cup reaches into the wheel below or above.
  for (int column = 0; column < 3; ++column) {
    Canvas wheel(wheelSize, wheelSize);
    drawWheel(wheel, 0, pose, column);
    canvas.blit(wheel, 0, wheelSize * column);
  }
  return canvas;
}

}  // namespace zomp::art
