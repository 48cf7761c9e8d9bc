// The screen scaled into the window: which screen pixel each window pixel shows, that the
// mouse reads back the pixel shown under it, and that a small change repaints a small area.
#include "host/sdl/scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame/host.h"
#include "host/common/screen_changes.h"

namespace zomp::sdl {

using common::ScreenPoint;
using common::screenPointAt;

namespace {

// Colour index i shown as a grey of 16 * i, so that blends are easy to read.
Scaler::Colours greys() {
  Scaler::Colours colours{};
  // The product is at most 240, so multiplying by 0x010101 copies it into the three colour bytes
  // without a carry: index 15 gives 0xFFF0F0F0, index 1 gives 0xFF101010.
  for (std::uint32_t i = 0; i < 16; ++i) colours[i] = 0xFF000000u | (i * 16) * 0x010101u;
  return colours;
}

// The three colour bytes of a grey are equal, so the lowest one is enough to tell it.
std::uint32_t greyOf(std::uint32_t colour) {
  return colour & 0xFF;
}

struct Window {
  // Rows follow each other without padding, so the width is also the stride given to paint. The
  // zero fill differs from a painted black, 0xFF000000.
  explicit Window(Size size) : size(size), pixels(std::size_t(size.width) * size.height, 0) {}
  std::uint32_t at(int x, int y) const { return pixels[std::size_t(y) * size.width + x]; }
  Size size;
  std::vector<std::uint32_t> pixels;
};

// The sizes cover the screen's own size, an exact double, a wider shape, an uneven enlargement and
// a reduction. Taps are indexed from the picture's edge, while the pointer is given in window
// coordinates, hence rect.x + i; the added 0.5 aims at the middle of the window pixel. Every third
// column and row is sampled.
TEST(Scaler, EveryScreenPixelShownIsTheOneThePointerThereReads) {
  const Size sizes[] = {{640, 480}, {1280, 960}, {1920, 1080}, {1283, 967}, {500, 375}};
  for (const Size size : sizes) {
    const Scaler scaler(size, ScaleMode::crisp);
    const OutputRect& rect = scaler.rect();
    for (int i = 0; i < rect.width; i += 3) {
      const ScreenPoint p = screenPointAt(rect.x + i + 0.5, rect.y + 0.5, size, size);
      ASSERT_EQ(scaler.columns()[i].near, p.x) << size.width << "x" << size.height << " at " << i;
      // Crisp never mixes: the nearest screen pixel is shown unblended.
      ASSERT_EQ(scaler.columns()[i].weight, 0);
    }
    for (int j = 0; j < rect.height; j += 3) {
      const ScreenPoint p = screenPointAt(rect.x + 0.5, rect.y + j + 0.5, size, size);
      ASSERT_EQ(scaler.rows()[j].near, p.y) << size.width << "x" << size.height << " at " << j;
    }
  }
}

TEST(Scaler, SmoothScalingBlendsOnlyAtTheSeamsBetweenScreenPixels) {
  // 1000 / 640 = 1.56: as if scaled up twice, then down by 0.78.
  const Scaler scaler({1000, 750}, ScaleMode::smooth);
  int blended = 0;
  for (std::size_t i = 0; i < scaler.columns().size(); ++i) {
    const Tap& tap = scaler.columns()[i];
    ASSERT_GE(tap.weight, 0);
    // The weight counts in 256ths, so a full 256 would no longer be a blend but the next pixel
    // alone.
    ASSERT_LT(tap.weight, 256);
    if (tap.weight > 0) {
      ++blended;
      ASSERT_EQ(tap.next, tap.near + 1) << "a blend mixes two neighbours";
    }
    if (i > 0) {
      // Screen columns may repeat across the window but must not run backwards.
      ASSERT_GE(tap.near, scaler.columns()[i - 1].near);
    }
  }
  // Without this, a scaler that never blends would pass the loop above.
  EXPECT_GT(blended, 0);
  EXPECT_EQ(scaler.columns().front().near, 0);
  EXPECT_EQ(scaler.columns().back().near, 639);

  // At a whole multiple smooth is exactly crisp.
  const Scaler doubled({1280, 960}, ScaleMode::smooth);
  for (std::size_t i = 0; i < doubled.columns().size(); ++i) {
    ASSERT_EQ(doubled.columns()[i].weight, 0);
    // Two window columns show each screen column: 6 and 7 both show 3.
    ASSERT_EQ(doubled.columns()[i].near, int(i / 2));
  }
}

TEST(Scaler, PaintShowsTheScreenWithAtMostOneBlendedColumnAtAnEdge) {
  std::vector<std::uint8_t> screen(screenWidth * screenHeight, 0);
  for (int y = 0; y < screenHeight; ++y) {
    // The left half stays index 0 and the right half becomes 15, so the only seam in a row lies
    // before column 320 and the greys are 0 and 240.
    for (int x = screenWidth / 2; x < screenWidth; ++x) screen[y * screenWidth + x] = 15;
  }
  for (const ScaleMode mode : {ScaleMode::crisp, ScaleMode::smooth}) {
    Window window({1000, 750});
    const Scaler scaler(window.size, mode);
    const OutputRect& r = scaler.rect();
    scaler.paint(screen.data(), greys(), {0, 0, 1000, 750}, window.pixels.data(), 1000);
    const int y = r.y + r.height / 2;
    EXPECT_EQ(greyOf(window.at(r.x, y)), 0u);
    EXPECT_EQ(greyOf(window.at(r.x + r.width - 1, y)), 240u);
    int between = 0;
    for (int x = r.x; x < r.x + r.width; ++x) {
      const std::uint32_t grey = greyOf(window.at(x, y));
      // Counts the columns that show neither of the two greys, which only a blend across the seam
      // can produce.
      between += grey != 0 && grey != 240;
    }
    EXPECT_LE(between, mode == ScaleMode::crisp ? 0 : 1) << "one seam, at most one blended column";
  }
}

TEST(Scaler, AOnePixelChangeRepaintsOnlyTheWindowPixelsThatShowIt) {
  std::vector<std::uint8_t> before(screenWidth * screenHeight, 1);
  std::vector<std::uint8_t> now = before;
  now[200 * screenWidth + 300] = 14;
  now[201 * screenWidth + 301] = 14;
  // The two changed pixels touch only at a corner, yet they come back as one area. Right and
  // bottom are exclusive: columns 300 and 301 give 300 to 302.
  const std::vector<PixelRect> areas = common::changedAreas(now.data(), before.data());
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].left, 300);
  EXPECT_EQ(areas[0].top, 200);
  EXPECT_EQ(areas[0].right, 302);
  EXPECT_EQ(areas[0].bottom, 202);

  const struct {
    Size window;
    ScaleMode mode;
    // The changed area is two screen pixels a side. Doubled, that is 4 window pixels; at 1000 /
    // 640 = 1.56 it is 3.1, which can touch 4, with one more allowed for a blend; at 500 / 640 =
    // 0.78 it is 1.6, so 2.
    int most;  // window pixels a side at most
  } cases[] = {
      {{1280, 960}, ScaleMode::crisp, 4},
      {{1920, 1080}, ScaleMode::crisp, 4},
      {{1000, 750}, ScaleMode::smooth, 5},
      {{500, 375}, ScaleMode::crisp, 2},
  };
  for (const auto& c : cases) {
    Window window(c.window);
    const Scaler scaler(c.window, c.mode);
    scaler.paint(before.data(), greys(), {0, 0, c.window.width, c.window.height},
                 window.pixels.data(), c.window.width);
    // Kept to prove below that the partial paint altered something; an empty area would otherwise
    // meet both size limits.
    const std::vector<std::uint32_t> old = window.pixels;
    const PixelRect area = scaler.shownArea(areas[0]);
    EXPECT_LE(area.right - area.left, c.most);
    EXPECT_LE(area.bottom - area.top, c.most);
    // The window still holds the earlier picture, so a pixel missed by the area keeps its old
    // colour and shows up in the comparison with the whole repaint.
    scaler.paint(now.data(), greys(), area, window.pixels.data(), c.window.width);
    // Painting only that area gives the same window as painting all of it.
    Window whole(c.window);
    scaler.paint(now.data(), greys(), {0, 0, c.window.width, c.window.height}, whole.pixels.data(),
                 c.window.width);
    EXPECT_EQ(window.pixels, whole.pixels) << c.window.width << "x" << c.window.height;
    EXPECT_NE(window.pixels, old);
  }
}

TEST(ScreenChanges, SeparateChangesGiveSeparateBandsAndNoChangeNone) {
  std::vector<std::uint8_t> before(screenWidth * screenHeight, 0);
  // Comparing a screen with itself must give no area at all, not one empty area.
  EXPECT_TRUE(common::changedAreas(before.data(), before.data()).empty());
  std::vector<std::uint8_t> now = before;
  now[10 * screenWidth + 5] = 3;     // the lamp, say
  now[300 * screenWidth + 600] = 4;  // a ball far below
  now[301 * screenWidth + 590] = 4;
  const std::vector<PixelRect> areas = common::changedAreas(now.data(), before.data());
  // Rows 10 and 300 lie far apart, so they must not be joined into one tall area. The upper one
  // comes first.
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0].left, 5);
  EXPECT_EQ(areas[0].bottom, 11);
  // The second area spans both of its rows: the left edge comes from row 301 (column 590), the
  // right edge from row 300 (column 600, so 601 exclusive).
  EXPECT_EQ(areas[1].left, 590);
  EXPECT_EQ(areas[1].right, 601);
  EXPECT_EQ(areas[1].top, 300);
  EXPECT_EQ(areas[1].bottom, 302);
}

}  // namespace
}  // namespace zomp::sdl
