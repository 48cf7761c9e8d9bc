// The small picture of leaving, which the game only needs to find.
#include "canvas.h"
#include "pictures.h"

namespace zomp::art {

Canvas makeQuit() {
  // An open door with an arrow going out.
  Canvas canvas(quitPicture.width, quitPicture.height);
  canvas.fillRect(3, 1, 12, 15, 8);
  canvas.fillRect(4, 2, 11, 15, 0);
  canvas.polygon({{4, 2}, {9, 4}, {9, 15}, {4, 15}}, 6);
  canvas.set(8, 9, 14);
  canvas.thickLine(10, 8.5, 15, 8.5, 1.6, 12);
  canvas.polygon({{15, 8.5}, {12.5, 5.5}, {12.5, 11.5}}, 12);
  return canvas;
}

}  // namespace zomp::art
