/*
 * Pins the hit test to strict comparisons on all four sides: a point is inside only when left < x
 * < right and top < y < bottom. One test probes points around the edges, the other sweeps
 * rectangles too thin or turned round to hold a point.
 */
#include "input/hit_rect.h"

#include <gtest/gtest.h>

namespace zomp {
namespace {

// Goes through setHitRect, so the tests cover the order of its arguments as well.
HitRect rect(int left, int top, int right, int bottom) {
  HitRect r;
  setHitRect(r, left, top, right, bottom);
  return r;
}

// With its edges outside, 82 to 113 accepts x from 83 to 112, and 300 to 340 accepts y from 301 to
// 339.
TEST(HitRect, EveryEdgeIsOutside) {
  const HitRect r = rect(82, 300, 113, 340);
  EXPECT_EQ(r.left, 82);
  EXPECT_EQ(r.top, 300);
  EXPECT_EQ(r.right, 113);
  EXPECT_EQ(r.bottom, 340);
  // Neighbours sharing an edge: a point on it belongs to neither.
  const HitRect upper = rect(10, 100, 60, 150), lower = rect(10, 150, 60, 200),
                right = rect(60, 100, 90, 150);
  const struct {
    const char* what;
    HitRect in;
    int x, y;
    bool hit;
  } points[] = {
      {"left edge", r, 82, 320, false},
      {"inside the left edge", r, 83, 320, true},
      {"inside the right edge", r, 112, 320, true},
      {"right edge", r, 113, 320, false},
      {"top edge", r, 100, 300, false},
      {"inside the top edge", r, 100, 301, true},
      {"inside the bottom edge", r, 100, 339, true},
      {"bottom edge", r, 100, 340, false},
      {"top left corner", r, 82, 300, false},
      {"bottom right corner", r, 113, 340, false},
      {"inside the top left corner", r, 83, 301, true},
      {"inside the bottom right corner", r, 112, 339, true},
      {"far left", r, -100, 320, false},
      {"far above", r, 100, -320, false},
      {"x and y swapped", r, 320, 100, false},
      {"the edge shared below, upper side", upper, 30, 150, false},
      {"the edge shared below, lower side", lower, 30, 150, false},
      {"a row above the shared edge", upper, 30, 149, true},
      {"a row below the shared edge", lower, 30, 151, true},
      {"the edge shared right, left side", upper, 60, 120, false},
      {"the edge shared right, right side", right, 60, 120, false},
  };
  for (const auto& p : points) {
    EXPECT_EQ(pointInRect(p.in, p.x, p.y), p.hit) << p.what << ": " << p.x << "," << p.y;
  }
}

// A side needs a length of at least 2 to hold a whole number between its edges: 10 to 11 has none.
// Turned edges such as 10 to 5 are not swapped into order, so they stay empty too.
TEST(HitRect, NarrowOrTurnedRectanglesHoldNoPoint) {
  const HitRect rects[] = {rect(10, 10, 11, 40), rect(10, 10, 40, 11), rect(10, 10, 10, 40),
                           rect(10, 10, 5, 40),  rect(10, 40, 40, 10), rect(0, 0, 0, 0)};
  for (const HitRect& r : rects) {
    // The sweep from -2 to 45 passes beyond the outermost edges, 0 and 40, on both axes.
    for (int y = -2; y <= 45; ++y) {
      for (int x = -2; x <= 45; ++x) {
        // Stops at the first wrong hit, as a broken comparison could otherwise report thousands of
        // points.
        ASSERT_FALSE(pointInRect(r, x, y)) << x << "," << y << " in " << r.left << " " << r.top
                                           << " " << r.right << " " << r.bottom;
      }
    }
  }
  // Between 10 and 12 only 11 is left on each axis, so this shows that the sweep's misses come
  // from the size.
  EXPECT_TRUE(pointInRect(rect(10, 10, 12, 12), 11, 11)) << "the smallest with a point";
  EXPECT_TRUE(pointInRect(rect(-20, -20, -10, -10), -15, -15)) << "comparisons are signed";
}

}  // namespace
}  // namespace zomp
