// The wheels: four arms whose cup ends hold the ball places, in three poses per column.
#include <cmath>
#include <numbers>

#include "canvas.h"
#include "geometry.h"
#include "marks.h"
#include "palette_roles.h"
#include "pictures.h"

namespace zomp::art {
namespace {

struct Centre {
  double x, y;
};

Centre slotCentre(int pose, int slot) {
  const Point corner = slotCorner(pose, slot);
  return {corner.x + 10.0, corner.y + 10.0};
}

// The rows and columns round each wheel picture that stay black: nothing of a wheel is cut
// off by the picture's edge, and wheels side by side keep four black columns between them.
constexpr double margin = 2;

// A claw round a ball place: an arc about the place that opens away from the hub, where
// balls come and go, as wide as it can be while its rounded ends keep the margin. Three
// layers are stamped along it: a grey outline, the wheel's dark lip and its light rim.
void drawClaw(Canvas& canvas, double cx, double cy, double hubX, double hubY, int top,
              const Hue& hue) {
  struct Layer {
    double radius, stamp;
    std::uint8_t colour;
  };
  const Layer layers[] = {{11.9, 1.75, 8}, {11.5, 1.1, hue.dark}, {12.1, 0.7, hue.light}};
  const Layer& outline = layers[0];
  const double inward = std::atan2(hubY - cy, hubX - cx);
  auto fits = [&](double angle) {
    const double x = cx + outline.radius * std::cos(angle);
    const double y = cy + outline.radius * std::sin(angle) - top;
    const double low = margin + outline.stamp, high = wheelSize - 1 - margin - outline.stamp;
    return x >= low && x <= high && y >= low && y <= high;
  };
  constexpr double step = 0.01;
  double reach = 0;
  while (reach < std::numbers::pi && fits(inward + reach + step) && fits(inward - reach - step))
    reach += step;
  for (const Layer& layer : layers) {
    for (double a = -reach; a <= reach; a += step) {
      canvas.disc(cx + layer.radius * std::cos(inward + a),
                  cy + layer.radius * std::sin(inward + a), layer.stamp, layer.colour);
    }
  }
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
  // Cups: claws round the ball places, open to the outside where balls come and go, and
  // ending, rounded, inside the picture, clear of its edge and of the next wheel.
  for (int slot = 0; slot < 4; ++slot) {
    const Centre cup = slotCentre(pose, slot);
    drawClaw(canvas, cup.x, cup.y + top, hub.x, hub.y, top, hue);
  }
  for (int slot = 0; slot < 4; ++slot) {
    const Centre cup = slotCentre(pose, slot);
    canvas.disc(cup.x, cup.y + top, ballRadius + 0.9, 0);
  }
  // The hub: a grey boss whose face shows the mark of the wheel's balls.
  drawBoss(canvas, hub.x, hub.y, 8.4, column + 1);
  // A black edge, where balls of the stores and the queue are erased next to the wheel.
  canvas.frameRect(0, top, wheelSize - 1, top + wheelSize - 1, 0);
}

}  // namespace

Canvas makeWheels(int pose) {
  Canvas canvas(wheelPictures[pose].width, wheelPictures[pose].height);
  // Each wheel on its own square, so that no cup reaches into the wheel below or above.
  for (int column = 0; column < 3; ++column) {
    Canvas wheel(wheelSize, wheelSize);
    drawWheel(wheel, 0, pose, column);
    canvas.blit(wheel, 0, wheelSize * column);
  }
  return canvas;
}

}  // namespace zomp::art
