#include "marks.h"

#include <cmath>

#include "palette_roles.h"

namespace zomp::art {
namespace {

const Hue& hueOf(int colour) {
  return colour == 4 ? jokerHue : columnHues[colour - 1];
}

// Every pixel of the band between the two radii a shade darker: the light colour turns
// dark, the dark colour black, so the band shows on the lit and the shaded side alike.
void engrave(Canvas& canvas, double cx, double cy, double inner, double outer, const Hue& hue) {
  for (int y = static_cast<int>(std::floor(cy - outer)); y <= std::ceil(cy + outer); ++y) {
    for (int x = static_cast<int>(std::floor(cx - outer)); x <= std::ceil(cx + outer); ++x) {
      const double d2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d2 > outer * outer || d2 <= inner * inner) continue;
      canvas.set(x, y, canvas.at(x, y) == hue.dark ? 0 : hue.dark);
    }
  }
}

// The mark over a disc shaded in the hue's colours.
void markWith(Canvas& canvas, double cx, double cy, double radius, int colour, const Hue& hue) {
  switch (markOf(colour)) {
    case Mark::plain: break;
    case Mark::ring: engrave(canvas, cx, cy, radius * 0.42, radius * 0.68, hue); break;
    case Mark::dot: canvas.disc(cx, cy, radius * 0.4, 15); break;
    case Mark::star:
      canvas.star(cx, cy + 0.05 * radius, radius * 0.78, radius * 0.33, 5);
      canvas.star(cx, cy + 0.05 * radius, radius * 0.62, radius * 0.25, 13);
      break;
  }
}

}  // namespace

Mark markOf(int colour) {
  constexpr Mark marks[4] = {Mark::plain, Mark::ring, Mark::dot, Mark::star};
  return marks[colour - 1];
}

std::vector<std::uint8_t> ballShades(int colour) {
  if (colour == 4) return {8, 7, 7, 15, 15};
  const Hue& hue = hueOf(colour);
  // The white dot is the dotted ball's brightest light; a second highlight beside it would
  // blur the mark.
  if (markOf(colour) == Mark::dot) return {hue.dark, hue.dark, hue.light, hue.light, hue.light};
  return {hue.dark, hue.dark, hue.light, hue.light, hue.glint};
}

void drawMark(Canvas& canvas, double cx, double cy, double radius, int colour) {
  markWith(canvas, cx, cy, radius, colour, hueOf(colour));
}

void drawBoss(Canvas& canvas, double cx, double cy, double radius, int colour) {
  const Hue& hue = hueOf(colour);
  canvas.disc(cx, cy, radius + 0.9, 8);
  canvas.sphere(cx, cy, radius, {8, 7, 7, 15});
  const double face = radius * 0.85;
  canvas.disc(cx, cy, face + 0.6, 8);
  canvas.disc(cx, cy, face, hue.light);
  markWith(canvas, cx, cy, face, colour, hue);
}

void drawSmallBall(Canvas& canvas, double cx, double cy, double radius, int colour) {
  canvas.sphere(cx, cy, radius, ballShades(colour));
  drawMark(canvas, cx, cy, radius, colour);
  canvas.set(static_cast<int>(std::lround(cx - radius * 0.47)),
             static_cast<int>(std::lround(cy - radius * 0.47)), 15);
}

}  // namespace zomp::art
