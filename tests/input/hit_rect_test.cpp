#include "input/hit_rect.h"

#include <gtest/gtest.h>

namespace zomp {
namespace {

HitRect rect(int left, int top, int right, int bottom) {
  HitRect r;
  setHitRect(r, left, top, right, bottom);
  return r;
}

TEST(HitRect, EveryEdgeIsOutside) {
  const HitRect r = rect(82, 300, 113, 340);
  EXPECT_EQ(r.left, 82);
  EXPECT_EQ(r.top, 300);
  EXPECT_EQ(r.right, 113);
  EXPECT_EQ(r.bottom, 340);
  const struct {
    int x, y;
    bool hit;
  } points[] = {
      {82, 320, false}, {83, 320, true},  {112, 320, true},   {113, 320, false},  {100, 300, false},
      {100, 301, true}, {100, 339, true}, {100, 340, false},  {82, 300, false},   {113, 340, false},
      {83, 301, true},  {112, 339, true}, {-100, 320, false}, {100, -320, false}, {320, 100, false},
  };
  for (const auto& p : points) {
    EXPECT_EQ(pointInRect(r, p.x, p.y), p.hit) << p.x << "," << p.y;
  }
}

TEST(HitRect, NeighboursSharingAnEdgeBothMissIt) {
  const HitRect upper = rect(10, 100, 60, 150);
  const HitRect lower = rect(10, 150, 60, 200);
  const HitRect right = rect(60, 100, 90, 150);
  EXPECT_FALSE(pointInRect(upper, 30, 150));
  EXPECT_FALSE(pointInRect(lower, 30, 150));
  EXPECT_TRUE(pointInRect(upper, 30, 149));
  EXPECT_TRUE(pointInRect(lower, 30, 151));
  EXPECT_FALSE(pointInRect(upper, 60, 120));
  EXPECT_FALSE(pointInRect(right, 60, 120));
}

TEST(HitRect, NarrowOrTurnedRectanglesHoldNoPoint) {
  const HitRect rects[] = {rect(10, 10, 11, 40), rect(10, 10, 40, 11), rect(10, 10, 10, 40),
                           rect(10, 10, 5, 40),  rect(10, 40, 40, 10), rect(0, 0, 0, 0)};
  for (const HitRect& r : rects) {
    for (int y = -2; y <= 45; ++y) {
      for (int x = -2; x <= 45; ++x) {
        ASSERT_FALSE(pointInRect(r, x, y)) << x << "," << y << " in " << r.left << " " << r.top
                                           << " " << r.right << " " << r.bottom;
      }
    }
  }
  EXPECT_TRUE(pointInRect(rect(10, 10, 12, 12), 11, 11)) << "the smallest with a point";
  EXPECT_TRUE(pointInRect(rect(-20, -20, -10, -10), -15, -15)) << "comparisons are signed";
}

}  // namespace
}  // namespace zomp
