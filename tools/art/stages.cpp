// The stage labels of levels 1 to 10, one above the other.
#include <string>

#include "canvas.h"
#include "pictures.h"

namespace zomp::art {

Canvas makeStages() {
  // A plate with the level's number and a meter of ten pips, green to yellow to red.
  Canvas canvas(stagePicture.width, stagePicture.height);
  for (int level = 1; level <= 10; ++level) {
    const int top = stagePicture.strip.y(level - 1);
    canvas.fillRect(0, top, 40, top + 10, 1);
    const std::string number = std::to_string(level);
    canvas.text(17 - textWidth(number), top + 2, number, 15);
    for (int pip = 0; pip < 10; ++pip) {
      const std::uint8_t lit = pip < 4 ? 10 : pip < 7 ? 14 : 12;
      const int x = 20 + 2 * pip;
      canvas.fillRect(x, top + 2, x, top + 8, pip < level ? lit : 8);
    }
  }
  return canvas;
}

}  // namespace zomp::art
