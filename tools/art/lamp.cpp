// The pace lamp beside the score: lit and dark.
#include "canvas.h"
#include "pictures.h"

namespace zomp::art {

Canvas makeLamp() {
  // The pace lamp: frame 0 lit, frame 1 dark.
  Canvas canvas(lampPicture.width, lampPicture.height);
  for (int frame = 0; frame < 2; ++frame) {
    const double cx = lampPicture.strip.x(frame) + 7, cy = 7;
    canvas.disc(cx, cy, 7.3, 8);
    if (frame == 0) {
      canvas.sphere(cx, cy, 6.2, {4, 12, 12, 14, 15});
    } else {
      canvas.sphere(cx, cy, 6.2, {4, 4, 4, 6, 12});
    }
  }
  return canvas;
}

}  // namespace zomp::art
