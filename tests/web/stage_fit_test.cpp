// How the picture fits the page's stage: square pixels where a whole factor fills 95 % of the
// room, the next whole factor scaled smoothly down otherwise, and whole factors alone when the
// player chose them.
#include "host/web/stage_fit.h"

#include <gtest/gtest.h>

namespace zomp::web {
namespace {

using common::ScaleMode;
using common::Size;

// The fill is measured on the tighter side only. In 1347 x 1200 the factor 2 gives 1280 of 1347,
// just over 95 %, and stays crisp although it covers 80 % of the height; in 1348 it falls just
// under, so factor 3 is scaled down to 1348 x 1011.
TEST(StageFit, WholeFactorsWhereTheyFillNearlyAllTheRoomAndSmoothlyFromTheNextOneElse) {
  const struct {
    const char* what;
    Size drawable;
    bool wholeOnly;
    ScaleMode mode;
    // For a smooth picture this is the factor before scaling down, so it does not give the size of
    // the rectangle. It stays at least 1, even with no room.
    int factor;
    // Centred, with odd halves rounded down: 1200 - 1011 leaves 189, so y is 94. It keeps 4:3,
    // shrinks below 640 x 480 when the room is smaller, even with whole factors chosen, and is
    // never empty: no room gives 1 x 1.
    common::OutputRect rect;
  } cases[] = {
      {"the screen's own size", {640, 480}, false, ScaleMode::crisp, 1, {0, 0, 640, 480}},
      {"twice it exactly", {1280, 960}, false, ScaleMode::crisp, 1, {0, 0, 1280, 960}},
      {"a desktop page of 1366 x 768",
       {1366, 738},
       false,
       ScaleMode::smooth,
       2,
       {191, 0, 984, 738}},
      {"the same with whole factors only",
       {1366, 738},
       true,
       ScaleMode::crisp,
       1,
       {363, 129, 640, 480}},
      {"a whole factor that fills 95 % of the width",
       {1347, 1200},
       false,
       ScaleMode::crisp,
       1,
       {33, 120, 1280, 960}},
      {"a pixel wider, and it fills less",
       {1348, 1200},
       false,
       ScaleMode::smooth,
       3,
       {0, 94, 1348, 1011}},
      {"the height the narrower side",
       {2292, 1170},
       false,
       ScaleMode::smooth,
       3,
       {366, 0, 1560, 1170}},
      {"a phone held upright at 3 pixels a CSS pixel",
       {1170, 2190},
       false,
       ScaleMode::smooth,
       2,
       {0, 656, 1170, 877}},
      {"smaller than the screen, smoothly",
       {320, 300},
       false,
       ScaleMode::smooth,
       1,
       {0, 30, 320, 240}},
      {"smaller than the screen, whole factors chosen",
       {320, 300},
       true,
       ScaleMode::crisp,
       1,
       {0, 30, 320, 240}},
      {"no room at all", {0, 0}, false, ScaleMode::smooth, 1, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) {
    const StageFit fit = fitStage(c.drawable, c.wholeOnly);
    EXPECT_EQ(fit.mode, c.mode) << c.what;
    EXPECT_EQ(fit.factor, c.factor) << c.what;
    EXPECT_EQ(fit.rect.x, c.rect.x) << c.what;
    EXPECT_EQ(fit.rect.y, c.rect.y) << c.what;
    EXPECT_EQ(fit.rect.width, c.rect.width) << c.what;
    EXPECT_EQ(fit.rect.height, c.rect.height) << c.what;
  }
}

}  // namespace
}  // namespace zomp::web
