/*
 * Tests the two routines that draw a picture file straight to the screen, one plain and one that
 * leaves the screen as it is under bytes of 0. Most tests write a small file, fill the screen with
 * a known colour, draw, and compare the fake host's pixels with values worked out from the file's
 * bytes. The rules checked are that a byte's low four bits are its colour, that bytes past a short
 * file's end count as 26, and that nothing outside the rectangle changes. The routines end the
 * program on a missing file, so many calls go through a helper that reports the exit code.
 */
#include "pictures/picture_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/picture_writer.h"
#include "frame/graphics.h"
#include "support/exit_code.h"
#include "support/fake_host.h"
#include "support/graphics_on.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::exitCodeOf;
using testing::noExit;

class PictureFile : public ::testing::Test {
 protected:
  void SetUp() override { testing::startGraphics(); }
  std::uint8_t at(int x, int y) const { return machine.screen.at(x, y); }
  // Pixels that are not `colour` outside the rectangle (x, y, width, height).
  int changedOutside(int x, int y, int width, int height, int colour) const {
    // With a width or height of 0 no pixel is inside, so the whole screen is counted; several
    // tests pass zeros for that.
    int n = 0;
    for (int py = 0; py < screenHeight; ++py) {
      for (int px = 0; px < screenWidth; ++px) {
        const bool inside = px >= x && px < x + width && py >= y && py < y + height;
        n += !inside && at(px, py) != colour;
      }
    }
    return n;
  }
  testing::TempDir dir;
  testing::FakeHost machine;
};

using Draw = void (*)(int, int, int, int, std::string_view);
// Both routines share one signature, so a test can run the same cases through each.
const struct {
  const char* name;
  Draw draw;
} routines[] = {{"drawPicture", drawPicture}, {"drawPictureTransparent", drawPictureTransparent}};

TEST_F(PictureFile, DrawsExactlyTheRectangleWithEveryByteAsAColour) {
  // 10, 13 and 26 are colours like any other; a short file draws 26 where its bytes end, a
  // long file is read no further than the rectangle.
  const std::vector<std::uint8_t> exact = {1, 10, 13, 26, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<std::uint8_t> longer = exact;
  // Eight bytes of 12 beyond the 12 pixels: a routine that drew them would leave colour 12 on the
  // background of 15.
  longer.insert(longer.end(), 8, 12);
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } files[] = {
      {"exact", exact},
      {"short", {1, 10, 13, 26, 2}},
      {"long", longer},
  };
  for (const auto& routine : routines) {
    for (const auto& file : files) {
      SCOPED_TRACE(std::string(routine.name) + ", " + file.what);
      // No byte in these files has 15 as its low bits, so any stray pixel differs from the
      // background. None is 0 either, so both routines must draw the same.
      clearScreen(15);
      fixtures::writeBytes("pic.dta", file.bytes);
      ASSERT_EQ(exitCodeOf([&] { routine.draw(100, 50, 4, 3, "pic.dta"); }), noExit);
      for (int i = 0; i < 12; ++i) {
        // The short file ends after 5 bytes, so pixels 5 to 11 are expected as 26, which is drawn
        // as 26 & 15 = 10.
        const int byte = i < static_cast<int>(file.bytes.size()) ? file.bytes[i] : 26;
        EXPECT_EQ(at(100 + i % 4, 50 + i / 4), byte & 15) << "pixel " << i;
      }
      EXPECT_EQ(changedOutside(100, 50, 4, 3, 15), 0);
    }
  }
  EXPECT_EQ(machine.cursorCalls, 0) << "drawing leaves the cursor to its callers";
}

TEST_F(PictureFile, AShortFileCutByTheScreenEdgeDrawsItsEndOfFileBytesWhereTheyFall) {
  // 7 x 3 pixels at each side of the screen, from files that end before, within and after the
  // part on the screen, plain and over black.
  const struct { int x, y; } places[] = {{-4, 100}, {636, 100}, {-3, -1}, {635, 478}};
  for (const auto& routine : routines) {
    for (const auto& place : places) {
      for (const int length : {0, 2, 5, 9, 16, 21, 30}) {
        SCOPED_TRACE(std::string(routine.name) + " at " + std::to_string(place.x) + "," +
                     std::to_string(place.y) + ", " + std::to_string(length) + " bytes");
        // Every fourth byte is 0, from index 1 on, and the others are 17 + i. Index 15 gives 32,
        // whose low bits are 0 though the byte is not: it must be drawn black by both routines.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i)
          bytes[i] = static_cast<std::uint8_t>(i % 4 == 1 ? 0 : 17 + i);
        fixtures::writeBytes("pic.dta", bytes);
        // No nonzero byte drawn here has 6 as its low bits, so a 6 on the screen means the
        // background was kept.
        clearScreen(6);
        ASSERT_EQ(exitCodeOf([&] { routine.draw(place.x, place.y, 7, 3, "pic.dta"); }), noExit);
        const bool overBlack = routine.draw == drawPictureTransparent;
        for (int i = 0; i < 21; ++i) {
          const int x = place.x + i % 7, y = place.y + i / 7;
          // Pixels off the screen are skipped but still use up their byte. At x = -4 the first
          // four of a row are cut and byte 4 lands in column 0.
          if (x < 0 || y < 0 || x >= screenWidth || y >= screenHeight) continue;
          const int byte = i < length ? bytes[i] : 26;
          EXPECT_EQ(at(x, y), overBlack && byte == 0 ? 6 : byte & 15) << "pixel " << i;
        }
      }
    }
  }
}

TEST_F(PictureFile, AFileFarLargerThanItsPictureGivesItsFirstBytesAndNoMore) {
  // A gigabyte with a colour in its first bytes (sparse: it costs the disk nothing). Only what
  // the picture takes is read, so it draws as a file of that size would.
  fixtures::writeBytes("big.dta", {1, 2, 3, 4, 5, 6, 7, 8, 9});
  // Growing the file fills it with zeros after its nine written bytes.
  std::filesystem::resize_file("big.dta", std::uintmax_t{1} << 30);
  for (const auto& routine : routines) {
    SCOPED_TRACE(routine.name);
    clearScreen(6);
    EXPECT_EQ(exitCodeOf([&] { routine.draw(0, 0, 4, 4, "big.dta"); }), noExit);
    EXPECT_EQ(at(0, 0), 1);
    EXPECT_EQ(at(3, 1), 8);
    // Byte 2 * 4 + 1 = 9 is the first of the added zeros: black when drawn plainly, the background
    // of 6 when transparent.
    EXPECT_EQ(at(1, 2), routine.draw == drawPictureTransparent ? 6 : 0);
  }
}

TEST_F(PictureFile, SizesOfZeroOrLessDrawNothingButStillNeedTheFile) {
  fixtures::writeBytes("pic.dta", std::vector<std::uint8_t>(64, 9));
  const struct {
    int width, height;
  } sizes[] = {{0, 4}, {4, 0}, {-1, 4}, {4, -3}, {0, 0}, {-5, -5}};
  for (const auto& routine : routines) {
    for (const auto& s : sizes) {
      SCOPED_TRACE(std::string(routine.name) + " " + std::to_string(s.width) + " x " +
                   std::to_string(s.height));
      EXPECT_EQ(exitCodeOf([&] { routine.draw(10, 10, s.width, s.height, "pic.dta"); }), noExit);
      // The file holds nothing but 9, so even one drawn pixel would differ from the black screen.
      EXPECT_EQ(changedOutside(0, 0, 0, 0, 0), 0);
      ::testing::internal::CaptureStderr();
      // An empty size must not skip opening the file: the missing one still ends the program with
      // code 2.
      EXPECT_EQ(exitCodeOf([&] { routine.draw(10, 10, s.width, s.height, "gone.dta"); }), 2);
      EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                "Runtime error 002 at opening gone.dta: file not found\n");
    }
  }
}

TEST_F(PictureFile, TransparentDrawingKeepsTheScreenUnderBlack) {
  clearScreen(7);
  fixtures::writeBytes("pic.dta", {0, 3, 0, 16, 5, 0});
  drawPictureTransparent(20, 30, 3, 2, "pic.dta");
  const int expected[6] = {7, 3, 7, 0, 5, 7};  // 16 is not 0: it is drawn, as its low bits
  for (int i = 0; i < 6; ++i) EXPECT_EQ(at(20 + i % 3, 30 + i / 3), expected[i]) << i;
  // Drawn over the same place, so the corner that stayed 7 a moment ago must now turn 0.
  drawPicture(20, 30, 3, 2, "pic.dta");
  EXPECT_EQ(at(20, 30), 0) << "the plain routine draws black too";
}

TEST_F(PictureFile, NamesInAnyCaseOpenTheFileOnDisk) {
  fixtures::writeBytes("lose.dta", {4});
  fixtures::writeBytes("help.dta", {6});
  drawPicture(0, 0, 1, 1, "LOSE.DTA");
  // The second name is in mixed case and goes through the other routine, so both are seen to find
  // the lower-case file.
  drawPictureTransparent(1, 0, 1, 1, "Help.dta");
  EXPECT_EQ(at(0, 0), 4);
  EXPECT_EQ(at(1, 0), 6);
}

TEST_F(PictureFile, PicturesReachingOffTheScreenAreCut) {
  // The colours run from 1 to 15 and never 0, so every drawn pixel can be told from the black
  // screen.
  fixtures::writePicture("pic.dta", 8, 8, [](int x, int y) { return 1 + (x + y) % 15; });
  EXPECT_EQ(exitCodeOf([] {
              drawPicture(-4, -4, 8, 8, "pic.dta");
              drawPicture(636, 476, 8, 8, "pic.dta");
            }),
            noExit);
  // The first picture starts at -4, so its pixel (4, 4) lands in the screen's corner with colour
  // 9. The second starts at (636, 476), so its pixel (3, 3) is the last on the screen, with colour
  // 7.
  EXPECT_EQ(at(0, 0), 1 + 8 % 15);
  EXPECT_EQ(at(639, 479), 1 + 6 % 15);
  EXPECT_EQ(changedOutside(0, 0, 4, 4, 0), 16) << "the 4 x 4 corner at the bottom right";
}

TEST_F(PictureFile, EachRowIsReportedOnceItIsOnTheScreen) {
  fixtures::writePicture("rows.dta", 7, 3, [](int, int y) { return std::uint8_t(y + 1); });
  std::vector<int> rowPixels;
  std::vector<int> lastRowColour;
  machine.onPictureRow = [&](int pixels) {
    rowPixels.push_back(pixels);
    // The vector's size before the push is the number of the row being reported. Column 16 is the
    // row's last, 10 + 7 - 1, and is read during the call, so a report made before the row was
    // complete would record the wrong colour.
    lastRowColour.push_back(machine.screen.at(16, 20 + int(lastRowColour.size())));
  };
  drawPicture(10, 20, 7, 3, "rows.dta");
  EXPECT_EQ(rowPixels, (std::vector<int>{7, 7, 7}));
  EXPECT_EQ(lastRowColour, (std::vector<int>{1, 2, 3}));  // the row's last pixel is drawn
  rowPixels.clear();
  drawPictureTransparent(0, 0, 0, 3, "rows.dta");
  EXPECT_TRUE(rowPixels.empty());  // nothing drawn, nothing to show
}

TEST_F(PictureFile, ClearScreenLeavesSolidBlackForLaterBars) {
  // A patterned fill in colour 6 is set and used first, so that clearScreen has both a style to
  // replace and pixels to wipe.
  SetFillStyle(interleaveFill, 6);
  Bar(0, 0, 639, 479);
  clearScreen(0);
  EXPECT_EQ(changedOutside(0, 0, 0, 0, 0), 0);
  PutPixel(5, 5, 12);
  Bar(0, 0, 10, 10);  // no style set: the one clearScreen left
  // Two neighbours are checked because a leftover pattern need not colour every pixel; a solid
  // black bar covers both, the pixel of 12 included.
  EXPECT_EQ(at(5, 5), 0);
  EXPECT_EQ(at(6, 5), 0);
  EXPECT_EQ(drawingSettings().fillPattern, solidFill);
  EXPECT_EQ(drawingSettings().fillColour, 0);
}

}  // namespace
}  // namespace zomp
