#include "frame/font866.h"

#include <gtest/gtest.h>

#include <set>

namespace zomp {
namespace {

bool blank(const Glyph& glyph) {
  for (const auto row : glyph) {
    if (row != 0) return false;
  }
  return true;
}

TEST(Font, EveryPrintableCodeHasAGlyph) {
  // 20h is the space and FFh the no-break space; every other code from 21h on shows something.
  EXPECT_TRUE(blank(font866[0x20]));
  EXPECT_TRUE(blank(font866[0xFF]));
  for (int code = 0x21; code <= 0xFE; ++code) {
    EXPECT_FALSE(blank(font866[code])) << "code " << std::hex << code;
  }
}

TEST(Font, CyrillicLettersAreDistinct) {
  std::set<Glyph> seen;
  const auto add = [&](int first, int last) {
    for (int code = first; code <= last; ++code) {
      EXPECT_TRUE(seen.insert(font866[code]).second) << "code " << std::hex << code;
    }
  };
  add(0x80, 0xAF);  // А to п
  add(0xE0, 0xF1);  // р to я, Ё, ё
}

// Which sides a box-drawing character's lines leave by: 0 none, 1 single, 2 double.
struct Box {
  int code;
  int up, down, left, right;
};
constexpr Box boxes[] = {
    {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0},
    {0xB7, 0, 2, 1, 0}, {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0},
    {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0}, {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0},
    {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1}, {0xC2, 0, 1, 1, 1},
    {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
    {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2},
    {0xCB, 0, 2, 2, 2}, {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2},
    {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1}, {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1},
    {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2}, {0xD6, 0, 2, 0, 1},
    {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
};

int topEdge(const Glyph& g) {
  return g[0];
}
int bottomEdge(const Glyph& g) {
  return g[7];
}
int columnEdge(const Glyph& g, int bit) {
  int edge = 0;
  for (int row = 0; row < 8; ++row) edge = edge << 1 | ((g[row] >> bit) & 1);
  return edge;
}
int leftEdge(const Glyph& g) {
  return columnEdge(g, 7);
}
int rightEdge(const Glyph& g) {
  return columnEdge(g, 0);
}

TEST(Font, BoxDrawingLinesJoinTheirNeighbours) {
  // For each kind of line the pixels on a side a line leaves by are the same in every
  // character, and meet those of the opposite side, so frames join without gaps; a side
  // without a line stays empty.
  for (int kind = 1; kind <= 2; ++kind) {
    std::set<int> vertical, horizontal;
    for (const Box& b : boxes) {
      const Glyph& g = font866[b.code];
      SCOPED_TRACE(::testing::Message() << "code " << std::hex << b.code << " kind " << kind);
      if (b.up == kind) vertical.insert(topEdge(g));
      if (b.down == kind) vertical.insert(bottomEdge(g));
      if (b.left == kind) horizontal.insert(leftEdge(g));
      if (b.right == kind) horizontal.insert(rightEdge(g));
      if (b.up == 0) {
        EXPECT_EQ(topEdge(g), 0);
      }
      if (b.down == 0) {
        EXPECT_EQ(bottomEdge(g), 0);
      }
      if (b.left == 0) {
        EXPECT_EQ(leftEdge(g), 0);
      }
      if (b.right == 0) {
        EXPECT_EQ(rightEdge(g), 0);
      }
    }
    EXPECT_EQ(vertical.size(), 1u) << "kind " << kind;
    EXPECT_EQ(horizontal.size(), 1u) << "kind " << kind;
    EXPECT_NE(*vertical.begin(), 0);
    EXPECT_NE(*horizontal.begin(), 0);
  }
}

}  // namespace
}  // namespace zomp
