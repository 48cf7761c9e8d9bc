#include "host/common/output_rect.h"

#include <gtest/gtest.h>

namespace zomp::common {
namespace {

struct RectCase {
  Size drawable;
  OutputRect expected;
};

TEST(OutputRect, LargestIntegerScaleCentredWithBarsOrScaledDownToFit) {
  const RectCase cases[] = {
      {{640, 480}, {0, 0, 640, 480}},       {{1280, 960}, {0, 0, 1280, 960}},
      {{1279, 959}, {319, 239, 640, 480}},   // just short of twice: once, centred
      {{1920, 1080}, {320, 60, 1280, 960}},  // desktop fullscreen: bars on all sides
      {{2560, 1440}, {320, 0, 1920, 1440}},  // three times, bars left and right only
      {{1281, 961}, {0, 0, 1280, 960}},      // odd sizes: the spare pixel goes right/down
      {{3000, 480}, {1180, 0, 640, 480}},    // very wide: height decides
      {{320, 240}, {0, 0, 320, 240}},        // smaller window: scaled down, 4:3 kept
      {{800, 300}, {200, 0, 400, 300}},      // smaller in height only
      {{300, 900}, {0, 337, 300, 225}},      // smaller in width only
  };
  for (const RectCase& c : cases) {
    const OutputRect r = outputRect(c.drawable);
    EXPECT_EQ(r.x, c.expected.x) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(r.y, c.expected.y) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(r.width, c.expected.width) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(r.height, c.expected.height) << c.drawable.width << "x" << c.drawable.height;
  }
}

TEST(OutputRect, FirstWindowIsTheLargestMultipleThatFitsNinetyPercentOfTheDesktop) {
  const struct {
    Size desktop;
    Size expected;
  } cases[] = {
      {{1920, 1080}, {1280, 960}},
      {{1920, 1040}, {640, 480}},  // a panel takes some height: twice no longer fits
      {{1366, 768}, {640, 480}},
      {{3840, 2160}, {2560, 1920}},
      {{1422, 1066}, {640, 480}},  // twice would need all of it
      {{640, 480}, {576, 432}},    // no room for one whole screen: 4:3 in 90 %
  };
  for (const auto& c : cases) {
    const Size s = firstWindowSize(c.desktop);
    EXPECT_EQ(s.width, c.expected.width) << c.desktop.width << "x" << c.desktop.height;
    EXPECT_EQ(s.height, c.expected.height) << c.desktop.width << "x" << c.desktop.height;
  }
}

struct PointCase {
  const char* what;
  Size window, drawable;
  double x, y;
  ScreenPoint expected;
  bool over;
};

TEST(MouseMapping, WindowPointsLandOnTheScreenPixelShownThereClampedOverTheBars) {
  const PointCase cases[] = {
      {"top-left pixel", {640, 480}, {640, 480}, 0, 0, {0, 0}, true},
      {"bottom-right pixel", {640, 480}, {640, 480}, 639, 479, {639, 479}, true},
      {"doubled", {1280, 960}, {1280, 960}, 751, 571, {375, 285}, true},
      {"fullscreen centre", {1920, 1080}, {1920, 1080}, 960, 540, {320, 240}, true},
      {"fullscreen first pixel", {1920, 1080}, {1920, 1080}, 320, 60, {0, 0}, true},
      {"fullscreen last pixel", {1920, 1080}, {1920, 1080}, 1599, 1019, {639, 479}, true},
      {"left bar", {1920, 1080}, {1920, 1080}, 100, 540, {0, 240}, false},
      {"right bar", {1920, 1080}, {1920, 1080}, 1600, 540, {639, 240}, false},
      {"top bar", {1920, 1080}, {1920, 1080}, 960, 59, {320, 0}, false},
      {"bottom bar", {1920, 1080}, {1920, 1080}, 960, 1079, {320, 479}, false},
      {"outside the window", {1280, 960}, {1280, 960}, -5, 2000, {0, 479}, false},
      {"scaled down", {320, 240}, {320, 240}, 160, 120, {320, 240}, true},
      {"scaled down, last pixel", {320, 240}, {320, 240}, 319, 239, {638, 478}, true},
      {"high density: drawable twice the window",
       {640, 480},
       {1280, 960},
       320,
       240,
       {320, 240},
       true},
      {"high density with bars", {960, 540}, {1920, 1080}, 160.5, 30.5, {0, 0}, true},
      {"high density, bar", {960, 540}, {1920, 1080}, 159, 270, {0, 240}, false},
  };
  for (const PointCase& c : cases) {
    const ScreenPoint p = screenPointAt(c.x, c.y, c.window, c.drawable);
    EXPECT_EQ(p.x, c.expected.x) << c.what;
    EXPECT_EQ(p.y, c.expected.y) << c.what;
    EXPECT_EQ(overScreen(c.x, c.y, c.window, c.drawable), c.over) << c.what;
  }
}

TEST(OutputRect, SmoothScalingFillsTheWindowWithTheShapeKept) {
  const RectCase cases[] = {
      {{1000, 750}, {0, 0, 1000, 750}},      // between once and twice: filled, no bars
      {{1920, 1080}, {240, 0, 1440, 1080}},  // wide: bars left and right only
      {{1000, 1000}, {0, 125, 1000, 750}},   // tall: bars above and below only
      {{1280, 960}, {0, 0, 1280, 960}},      // a whole multiple: as crisp
      {{320, 240}, {0, 0, 320, 240}},
  };
  for (const RectCase& c : cases) {
    const OutputRect r = outputRect(c.drawable, ScaleMode::smooth);
    EXPECT_EQ(r.x, c.expected.x) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(r.y, c.expected.y) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(r.width, c.expected.width) << c.drawable.width << "x" << c.drawable.height;
    EXPECT_EQ(r.height, c.expected.height) << c.drawable.width << "x" << c.drawable.height;
  }
}

}  // namespace
}  // namespace zomp::common
