#include "frame/graphics.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <vector>

#include "frame/font866.h"
#include "support/fake_host.h"
#include "support/graphics_on.h"

namespace zomp {
namespace {

class Graphics : public ::testing::Test {
 protected:
  void SetUp() override { testing::startGraphics(); }
  std::uint8_t at(int x, int y) const { return machine.screen.at(x, y); }
  void fill(int colour) {
    SetFillStyle(solidFill, colour);
    Bar(0, 0, screenWidth - 1, screenHeight - 1);
  }
  // Pixels of colour `colour` on the whole screen.
  int count(int colour) const {
    int n = 0;
    for (const auto p : machine.screen.pixels) n += p == colour;
    return n;
  }
  testing::FakeHost machine;
};

TEST_F(Graphics, StartsOnABlackScreen) {
  machine.screen.pixels.fill(7);  // whatever the machine showed before
  std::int16_t driver = detectAdapter, mode = 0;
  InitGraph(driver, mode, "");
  EXPECT_EQ(count(0), screenWidth * screenHeight);
}

TEST_F(Graphics, BarFillsBothCornersAndNothingElse) {
  SetFillStyle(solidFill, 4);
  Bar(10, 20, 12, 21);
  for (int y = 18; y <= 23; ++y) {
    for (int x = 8; x <= 14; ++x) {
      const bool inside = x >= 10 && x <= 12 && y >= 20 && y <= 21;
      EXPECT_EQ(at(x, y), inside ? 4 : 0) << x << "," << y;
    }
  }
  Bar(30, 30, 30, 30);
  EXPECT_EQ(at(30, 30), 4) << "a bar of one pixel";
  EXPECT_EQ(count(4), 7);
}

TEST_F(Graphics, InterleaveFillIsACheckerboardOfFillColourAndBlack) {
  fill(15);
  SetFillStyle(interleaveFill, 6);
  Bar(100, 100, 109, 107);
  int brown = 0;
  for (int y = 100; y <= 107; ++y) {
    for (int x = 100; x <= 109; ++x) {
      const int p = at(x, y);
      ASSERT_TRUE(p == 6 || p == 0) << x << "," << y << " is " << p;
      brown += p == 6;
      if (x > 100) {
        EXPECT_NE(p, at(x - 1, y)) << "neighbours in a row differ";
      }
      if (y > 100) {
        EXPECT_NE(p, at(x, y - 1)) << "neighbours in a column differ";
      }
    }
  }
  EXPECT_EQ(brown, 40);
  EXPECT_EQ(at(99, 100), 15);
  EXPECT_EQ(at(110, 107), 15);
}

TEST_F(Graphics, WritesOffTheScreenAreIgnored) {
  SetFillStyle(solidFill, 3);
  Bar(-5, -5, 1, 1);
  Bar(638, 478, 700, 900);
  Bar(-100, 200, -1, 300);
  Bar(640, 0, 800, 479);
  Bar(0, 480, 639, 600);
  Bar(SHRT_MIN, SHRT_MIN, SHRT_MAX, -1);
  EXPECT_EQ(count(3), 4 + 4);
  EXPECT_EQ(at(0, 0), 3);
  EXPECT_EQ(at(639, 479), 3);

  for (const auto& [x, y] :
       {std::pair{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {SHRT_MAX, SHRT_MIN}, {INT_MIN, INT_MAX}}) {
    PutPixel(x, y, 9);
  }
  EXPECT_EQ(count(9), 0);

  SetColor(12);
  OutTextXY(636, 476, "\xDB\xDB");
  OutTextXY(-6, -6, "\xDB");
  EXPECT_EQ(count(12), 4 * 4 + 2 * 2);
}

TEST_F(Graphics, ImagesCopyAndOrTheirRectangle) {
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) PutPixel(x, y, x + 4 * y);  // 0 .. 11, one colour per pixel
  }
  std::vector<std::uint8_t> image(ImageSize(0, 0, 3, 2));
  GetImage(0, 0, 3, 2, image.data());

  SetFillStyle(solidFill, 8);
  Bar(100, 100, 110, 110);
  PutImage(101, 102, image.data(), copyPut);
  PutImage(201, 202, image.data(), orPut);  // over black: the same as a copy
  SetFillStyle(solidFill, 2);
  Bar(300, 300, 310, 310);
  PutImage(301, 302, image.data(), orPut);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const int colour = x + 4 * y;
      EXPECT_EQ(at(101 + x, 102 + y), colour) << "copy " << x << "," << y;
      EXPECT_EQ(at(201 + x, 202 + y), colour) << "or over black " << x << "," << y;
      EXPECT_EQ(at(301 + x, 302 + y), colour | 2) << "or over green " << x << "," << y;
    }
  }
  // Nothing beyond the rectangle changes.
  EXPECT_EQ(at(100, 102), 8);
  EXPECT_EQ(at(105, 102), 8);
  EXPECT_EQ(at(101, 101), 8);
  EXPECT_EQ(at(101, 105), 8);
  EXPECT_EQ(at(300, 302), 2);
  EXPECT_EQ(at(305, 302), 2);
}

TEST_F(Graphics, ImagesCutByTheScreenEdge) {
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 10; ++x) PutPixel(x, y, 1 + (x + 3 * y) % 15);
  }
  std::vector<std::uint8_t> image(ImageSize(0, 0, 9, 9));
  GetImage(0, 0, 9, 9, image.data());
  PutImage(-4, 200, image.data(), copyPut);
  PutImage(635, 475, image.data(), copyPut);
  PutImage(-20, -20, image.data(), copyPut);
  PutImage(SHRT_MAX, SHRT_MAX, image.data(), orPut);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 6; ++x) EXPECT_EQ(at(x, 200 + y), 1 + (x + 4 + 3 * y) % 15);
  }
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(at(635 + x, 475 + y), 1 + (x + 3 * y) % 15);
  }

  // A capture that reaches off the screen holds what is on it and puts back safely.
  std::vector<std::uint8_t> edge(ImageSize(630, 470, 649, 489));
  GetImage(630, 470, 649, 489, edge.data());
  PutImage(100, 100, edge.data(), copyPut);
  EXPECT_EQ(at(105, 105), at(635, 475));
  EXPECT_EQ(at(109, 109), at(639, 479));
}

TEST_F(Graphics, GetImageStoresNoMoreThanImageSize) {
  const struct {
    int x1, y1, x2, y2;
  } rects[] = {{0, 0, 0, 0}, {0, 0, 71, 71}, {15, 0, 29, 14}, {0, 63, 20, 83}, {0, 0, 639, 479}};
  for (const auto& r : rects) {
    const std::size_t size = ImageSize(r.x1, r.y1, r.x2, r.y2);
    const std::size_t pixels =
        static_cast<std::size_t>(r.x2 - r.x1 + 1) * static_cast<std::size_t>(r.y2 - r.y1 + 1);
    EXPECT_GE(size, pixels);
    std::vector<std::uint8_t> buffer(size + 64, 0xEE);
    GetImage(r.x1, r.y1, r.x2, r.y2, buffer.data());
    for (std::size_t i = size; i < buffer.size(); ++i) {
      ASSERT_EQ(buffer[i], 0xEE) << "byte " << i << " past the image size " << size;
    }
  }
}

TEST_F(Graphics, TextSetsOnlyTheGlyphPixelsInTheCurrentColour) {
  fill(2);
  SetColor(14);
  const std::string text = "A\x80\xDB";
  OutTextXY(100, 50, text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = font866[static_cast<std::uint8_t>(text[i])];
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        const bool set = glyph[row] & (0x80 >> bit);
        EXPECT_EQ(at(100 + 8 * static_cast<int>(i) + bit, 50 + row), set ? 14 : 2)
            << "char " << i << " row " << row << " column " << bit;
      }
    }
  }
  int glyphPixels = 0;
  for (const char c : text) {
    for (const auto row : font866[static_cast<std::uint8_t>(c)]) glyphPixels += std::popcount(row);
  }
  EXPECT_EQ(count(14), glyphPixels);
}

TEST_F(Graphics, ColoursAboveFifteenShowTheirLowFourBits) {
  const struct {
    int value, shown;
  } cases[] = {{15, 15}, {16, 0}, {26, 10}, {0x1C, 12}, {255, 15}, {0x100 + 5, 5}};
  for (const auto& c : cases) {
    PutPixel(1, 1, c.value);
    EXPECT_EQ(at(1, 1), c.shown) << "PutPixel " << c.value;
    SetFillStyle(solidFill, c.value);
    Bar(2, 2, 3, 3);
    EXPECT_EQ(at(3, 3), c.shown) << "Bar " << c.value;
    SetColor(c.value);
    OutTextXY(10, 10, "\xDB");
    EXPECT_EQ(at(12, 12), c.shown) << "OutTextXY " << c.value;
  }
}

}  // namespace
}  // namespace zomp
