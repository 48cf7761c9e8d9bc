#pragma once
// How the picture lies on the page's stage, in the display's own pixels: as large as the stage
// allows with 4:3 kept, in square pixels where a whole factor comes close to that, and else
// drawn at the next whole factor and scaled smoothly down ("sharp bilinear", as the window's
// smooth scaling); or, as the player may choose with F10, in whole factors only, with black
// around (the window's crisp scaling).
#include "host/common/output_rect.h"

namespace zomp::web {

struct StageFit {
  common::OutputRect rect;  // where the picture lies: outputRect(drawable, mode)
  common::ScaleMode mode = common::ScaleMode::crisp;
  // The whole multiple of 640 x 480 the canvas holds: the next one above the rectangle when
  // smooth, 1 when crisp (the browser then enlarges it square pixel by square pixel).
  int factor = 1;
};

StageFit fitStage(common::Size drawable, bool wholeFactorsOnly);

}  // namespace zomp::web
