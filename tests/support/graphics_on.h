#pragma once
// Graphics on for a test, in the state the game keeps between drawing steps.
#include <cstdint>

#include "frame/graphics.h"
#include "input/mouse.h"

namespace zomp::testing {

// Graphics on with a black screen, the fill solid black, the drawing colour black and the
// cursor hidden.
inline void startGraphics() {
  std::int16_t driver = detectAdapter, mode = 0;
  InitGraph(driver, mode, "");
  SetFillStyle(solidFill, 0);
  SetColor(0);
  mouseHide();
}

}  // namespace zomp::testing
