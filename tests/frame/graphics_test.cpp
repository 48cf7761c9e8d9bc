/*
 * Draws through the graphics calls onto a fake host's screen and compares the pixels with what
 * each call's rule demands. The first tests use small figures whose pixels can be counted by hand.
 * The DrawnRows tests build an expected screen pixel by pixel and compare it with the result over
 * many widths, positions and cuts at the edges. The last test watches the screen's version number
 * instead of its pixels. Colours, fill style and screen contents carry over from call to call
 * within a test, so the order of calls matters.
 */
#include "frame/graphics.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "frame/font866.h"
#include "support/fake_host.h"
#include "support/graphics_on.h"

namespace zomp {
namespace {

// Each test gets a new fixture, and the fake host is a member, so it exists before SetUp starts
// the graphics on it.
class Graphics : public ::testing::Test {
 protected:
  void SetUp() override { testing::startGraphics(); }
  std::uint8_t at(int x, int y) const { return machine.screen.at(x, y); }
  // Leaves the fill style solid in this colour, so a test that wants another style must set it
  // afterwards.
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
  // The first bar has 3 * 2 = 6 pixels because both corners belong to it, and the single-pixel bar
  // adds one. Counting the whole screen also catches pixels put far from either bar.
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
      // Differing from both the left and the upper neighbour, with only two colours allowed,
      // forces a true checkerboard. In 10 * 8 = 80 pixels that leaves exactly 40 in the fill
      // colour.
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
  // Only x and y from 0 to 1 are on the screen, which makes 4 pixels; the next bar keeps 638 to
  // 639 by 478 to 479, another 4. The remaining bars lie wholly outside and add nothing.
  Bar(-5, -5, 1, 1);
  Bar(638, 478, 700, 900);
  Bar(-100, 200, -1, 300);
  Bar(640, 0, 800, 479);
  Bar(0, 480, 639, 600);
  Bar(SHRT_MIN, SHRT_MIN, SHRT_MAX, -1);
  EXPECT_EQ(count(3), 4 + 4);
  EXPECT_EQ(at(0, 0), 3);
  EXPECT_EQ(at(639, 479), 3);

  // Each coordinate has to be checked by itself: at 640 pixels a row, (640, 0) would otherwise
  // land on (0, 1), a valid place in the pixel array.
  for (const auto& [x, y] :
       {std::pair{-1, 0}, {0, -1}, {640, 0}, {0, 480}, {SHRT_MAX, SHRT_MIN}, {INT_MIN, INT_MAX}}) {
    PutPixel(x, y, 9);
  }
  EXPECT_EQ(count(9), 0);

  SetColor(12);
  OutTextXY(636, 476, "\xDB\xDB");
  OutTextXY(-6, -6, "\xDB");
  // The first block keeps columns 636 to 639 and rows 476 to 479, so 4 * 4 pixels; the second
  // starts at 644 and is lost. The block at -6 keeps its last two columns and rows, so 2 * 2.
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
  // The bits of both colours are merged: image colour 5 over 2 gives 7, and colour 0 leaves the 2
  // as it was.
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
  // The image is 4 wide and 3 high, so at 101,102 it ends at 104,104; these points lie just
  // outside it.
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
  // Adding the image's size to this position passes the 16-bit range, so a sum kept in 16 bits
  // would wrap to negative coordinates.
  PutImage(SHRT_MAX, SHRT_MAX, image.data(), orPut);
  for (int y = 0; y < 10; ++y) {
    // Four columns are cut off on the left, so screen column x must show image column x + 4.
    // Starting the image at its first column would shift the picture.
    for (int x = 0; x < 6; ++x) EXPECT_EQ(at(x, 200 + y), 1 + (x + 4 + 3 * y) % 15);
  }
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(at(635 + x, 475 + y), 1 + (x + 3 * y) % 15);
  }

  // A capture that reaches off the screen holds what is on it and puts back safely.
  std::vector<std::uint8_t> edge(ImageSize(630, 470, 649, 489));
  // Only the upper left 10 * 10 of these 20 * 20 pixels are on the screen. Offset 5,5 in the
  // capture is screen pixel 635,475, which is why it turns up at 105,105 once put back.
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
    // The 64 extra bytes are a guard zone. The screen is black here, so pixels stored past the
    // reported size would replace 0xEE with 0 and be noticed.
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
        // The highest bit of a glyph row is its leftmost pixel. Pixels whose bit is clear must
        // keep the background colour 2, as text draws no box behind itself.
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
  // The loop above looks only inside the three character cells; the total over the screen shows
  // that nothing was drawn outside them.
  EXPECT_EQ(count(14), glyphPixels);
}

TEST_F(Graphics, ColoursAboveFifteenShowTheirLowFourBits) {
  const struct {
    int value, shown;
  } cases[] = {{15, 15}, {16, 0}, {26, 10}, {0x1C, 12}, {255, 15}, {0x100 + 5, 5}};
  // The three calls are checked apart since each takes its colour its own way: directly, through
  // the fill style or through the text colour. For example, 0x1C is 16 + 12 and shows as 12.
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

// The screen as the rules of the drawing calls make it, pixel by pixel, for the calls that work
// a row at a time: each is laid over a screen of every colour, at places that cut it on either
// side, with runs shorter and longer than the drawing's widest step and of every length between.
class DrawnRows : public Graphics {
 protected:
  using Screen = std::array<std::uint8_t, screenWidth * screenHeight>;
  static Screen background() {
    Screen s;
    // 7 and 16 have no common factor, so any 16 neighbouring pixels hold all 16 colours.
    for (int i = 0; i < screenWidth * screenHeight; ++i)
      s[i] = static_cast<std::uint8_t>(i * 7 % 16);
    return s;
  }
  // A colour for every byte value, 0 now and then, above 15 often.
  static std::uint8_t colourAt(int i) {
    // Index 4 gives 4 * 37 + 11 = 159, which shows as 15 once cut to four bits; index 5 gives 0.
    return static_cast<std::uint8_t>(i % 5 == 0 ? 0 : i * 37 + 11);
  }
  Screen model;
  // The rows from `top` to `bottom`, within the screen; by default all.
  void expectScreen(const Screen& expected, const std::string& what, int top = 0,
                    int bottom = screenHeight - 1) {
    // Stops after five wrong pixels, so that one misplaced image doesn't report thousands.
    int wrong = 0;
    const int first = std::max(top, 0) * screenWidth;
    const int last = (std::min(bottom, screenHeight - 1) + 1) * screenWidth;
    for (int i = first; i < last && wrong < 5; ++i) {
      if (machine.screen.pixels[i] != expected[i]) {
        ADD_FAILURE() << what << ": pixel " << i % screenWidth << "," << i / screenWidth << " is "
                      << int{machine.screen.pixels[i]} << ", wanted " << int{expected[i]};
        ++wrong;
      }
    }
  }
};

TEST_F(DrawnRows, ImagesAndPictureRowsLayEachPixelAsTheirRuleSays) {
  const int widths[] = {1, 3, 7, 8, 9, 15, 16, 17, 21, 31, 32, 33, 72, 640, 700};
  // With the widths above, these cut a run on one side, on both or not at all: 700 wide from -40
  // covers -40 to 659, while from 639 only the first pixel is visible.
  const int lefts[] = {-40, -1, 0, 5, 600, 620, 639};
  const int tops[] = {-3, 0, 200, 478};
  const struct {
    const char* name;
    int mode;        // copyPut, orPut, or -1 for PutRow
    int seeThrough;  // PutRow's
  } calls[] = {{"PutImage copy", copyPut, noSeeThrough},
               {"PutImage or", orPut, noSeeThrough},
               {"PutRow", -1, noSeeThrough},
               {"PutRow seeing through black", -1, 0},
               {"PutRow seeing through yellow", -1, 14},
               {"PutRow seeing through a byte above 15", -1, 0x1E}};
  for (const auto& call : calls) {
    for (const int width : widths) {
      const int height = call.mode < 0 ? 1 : 3;
      std::vector<std::uint8_t> image(4 + static_cast<std::size_t>(width) * height);
      // The image is built by hand in the layout PutImage reads: a header of four bytes, then the
      // pixels row by row. The width needs both its bytes, as 700 is stored as 188 and 2.
      image[0] = static_cast<std::uint8_t>(width & 0xFF);
      image[1] = static_cast<std::uint8_t>(width >> 8);
      image[2] = static_cast<std::uint8_t>(height);
      for (std::size_t i = 4; i < image.size(); ++i) image[i] = colourAt(static_cast<int>(i));
      for (const int left : lefts) {
        for (const int top : tops) {
          static const Screen back = background();
          Screen& expected = model;
          expected = back;
          machine.screen.pixels = back;
          for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
              const int x = left + column, y = top + row;
              if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) continue;
              const std::uint8_t in = image[4 + row * width + column];
              std::uint8_t& out = expected[y * screenWidth + x];
              // The see-through test compares the whole byte before it is cut to four bits. With
              // 14 as the see-through value, a byte 0x1E is therefore still drawn, and shows as
              // 14. noSeeThrough must equal no pixel byte, or plain copies would skip pixels here.
              if (call.mode == orPut) {
                out = (out | in) & 15;
              } else if (in != call.seeThrough) {
                out = in & 15;
              }
            }
          }
          if (call.mode >= 0) {
            PutImage(left, top, image.data(), call.mode);
          } else {
            // PutRow takes bare pixels, so the header is stepped over.
            PutRow(left, top, image.data() + 4, width, call.seeThrough);
          }
          // The rows it covers and one on either side: nothing else can be reached.
          expectScreen(expected,
                       std::string(call.name) + ", " + std::to_string(width) + " wide at " +
                           std::to_string(left) + "," + std::to_string(top),
                       top - 1, top + height);
        }
      }
    }
  }
}

TEST_F(DrawnRows, CapturesAndBarsCutByTheEdgeHoldWhatThePixelsHold) {
  const struct {
    int x1, y1, x2, y2;
  } rects[] = {{0, 0, 0, 0},         {-5, -5, 20, 3},      {630, 470, 660, 490}, {17, 9, 3, 40},
               {100, 100, 131, 101}, {-20, 475, 700, 479}, {639, 0, 639, 479},   {0, 0, 639, 479}};
  for (const auto& r : rects) {
    const std::string what = std::to_string(r.x1) + "," + std::to_string(r.y1) + " to " +
                             std::to_string(r.x2) + "," + std::to_string(r.y2);
    const Screen back = background();
    machine.screen.pixels = back;
    std::vector<std::uint8_t> image(ImageSize(r.x1, r.y1, r.x2, r.y2));
    GetImage(r.x1, r.y1, r.x2, r.y2, image.data());
    // Corners may come in either order: 17,9 to 3,40 is the rectangle from 3,9, 15 wide and 32
    // high.
    const int left = std::min(r.x1, r.x2), top = std::min(r.y1, r.y2);
    const int width = std::abs(r.x2 - r.x1) + 1, height = std::abs(r.y2 - r.y1) + 1;
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) {
        const int x = left + column, y = top + row;
        const bool on = x >= 0 && y >= 0 && x < screenWidth && y < screenHeight;
        // A capture keeps its full width and height even where it leaves the screen, and those
        // places hold 0. Rows would otherwise lose their alignment in the buffer.
        ASSERT_EQ(image[4 + row * width + column], on ? back[y * screenWidth + x] : 0)
            << "GetImage " << what << " at " << x << "," << y;
      }
    }
    for (const int pattern : {solidFill, interleaveFill}) {
      Screen expected = back;
      machine.screen.pixels = back;
      SetFillStyle(pattern, 0x1D);  // shows as 13
      Bar(r.x1, r.y1, r.x2, r.y2);
      // The loops are clamped to the screen because the expected array has no room for pixels
      // outside it.
      for (int y = std::max(top, 0); y <= std::min(top + height - 1, screenHeight - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(left + width - 1, screenWidth - 1); ++x) {
          // The pattern is tied to the screen and not to the bar's corner: a pixel has the fill
          // colour where x + y is even, so 3,9 shows 13 and 4,9 is black wherever the bar begins.
          expected[y * screenWidth + x] = pattern == interleaveFill && (x + y) % 2 ? 0 : 13;
        }
      }
      expectScreen(expected, "Bar " + what + (pattern == solidFill ? " solid" : " interleaved"));
    }
  }
}

TEST_F(Graphics, TheScreenCountsAsChangedOnlyWhereAPixelCanHaveBeenPut) {
  // The window presents the screen when its count has moved: a call that can put nothing
  // leaves it, as PutPixel off the screen always has.
  std::vector<std::uint8_t> image(ImageSize(0, 0, 3, 0));
  GetImage(0, 0, 3, 0, image.data());
  // The grey row has a single pixel that isn't black, at index 1. Put at -2 it falls on x = -1,
  // and the two pixels that do reach the screen are black and seen through, so nothing is put.
  const std::uint8_t black[4] = {0, 0, 0, 0}, grey[4] = {0, 7, 0, 0};
  const struct {
    const char* what;
    std::function<void()> draw;
    bool changes;
  } cases[] = {
      {"PutPixel on the screen", [] { PutPixel(3, 3, 5); }, true},
      {"PutPixel off it", [] { PutPixel(-1, 3, 5); }, false},
      {"a row on the screen", [&] { PutRow(10, 10, grey, 4, noSeeThrough); }, true},
      {"a see-through row", [&] { PutRow(10, 10, black, 4, 0); }, false},
      {"a row with one colour not seen through", [&] { PutRow(10, 10, grey, 4, 0); }, true},
      {"a row whose colour lies off the screen", [&] { PutRow(-2, 10, grey, 4, 0); }, false},
      {"a row below the screen", [&] { PutRow(10, 480, grey, 4, noSeeThrough); }, false},
      {"a bar off the screen", [] { Bar(-9, -9, -1, -1); }, false},
      {"an image off the screen", [&] { PutImage(700, 10, image.data(), copyPut); }, true},
  };
  // The cases share one screen. The grey pixel seen at 11,10 in the fifth case is already there
  // from the third, yet the count must move: it follows puts, not differences in colour. An image
  // wholly off the screen is expected to move it as well, unlike a bar or a row.
  for (const auto& c : cases) {
    const std::uint64_t before = machine.screen.version;
    c.draw();
    EXPECT_EQ(machine.screen.version != before, c.changes) << c.what;
  }
}

}  // namespace
}  // namespace zomp
