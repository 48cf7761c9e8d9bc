/*
 * Writes seven patterned picture files, lets the bank cut them into images, and checks what it cut
 * by drawing each image on a fake screen and reading the pixels back. The pattern gives every
 * source position a computable colour, so a test needs only an image's file and offset to know
 * what to expect. Other tests follow the heap from load to release, and the exit codes when
 * loading fails.
 */
#include "pictures/picture_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "frame/graphics.h"
#include "frame/heap.h"
#include "pictures/picture_file.h"
#include "support/exit_code.h"
#include "support/fake_host.h"
#include "support/graphics_on.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

// A pixel of the fixture picture `salt` at (x, y): never 0, and differing between
// neighbouring rows, columns and pictures, so a shifted or mixed-up capture shows.
std::uint8_t fixturePixel(int salt, int x, int y) {
  // The remainder runs from 0 to 14, so colours run from 1 to 15 and 0 is left for the cleared
  // screen. Salt 1 at (2, 3) gives 10 + 9 + 6 + 7 = 32, remainder 2, colour 3.
  return static_cast<std::uint8_t>(1 + (5 * x + 3 * y + x * y + 7 * salt) % 15);
}

// The bank's pictures; each one's salt is its place in this list.
const GamePicture bankFiles[] = {wheelPictures[0], wheelPictures[1], wheelPictures[2], lampPicture,
                                 ballPicture,      digitPicture,     stagePicture};

class PictureBank : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int salt = 0; salt < static_cast<int>(std::size(bankFiles)); ++salt) {
      fixtures::writePicture(bankFiles[salt],
                             [salt](int x, int y) { return fixturePixel(salt, x, y); });
    }
    resetHeap();
    testing::startGraphics();
  }
  // One test shrinks the heap to 20,000 bytes; this undoes it.
  void TearDown() override { resetHeap(); }
  testing::TempDir dir;
  testing::FakeHost machine;
};

TEST_F(PictureBank, EachImageIsItsRectangleOfThePicture) {
  loadPictureBank();
  const struct {
    const char* what;
    Image image;
    int salt, left, top, width, height;
  } cases[] = {
      {"wheelImage[0][0]", wheelImage[0][0], 0, 0, 0, 72, 72},
      {"wheelImage[0][2]", wheelImage[0][2], 0, 0, 144, 72, 72},
      {"wheelImage[1][1]", wheelImage[1][1], 1, 0, 72, 72, 72},
      {"wheelImage[2][0]", wheelImage[2][0], 2, 0, 0, 72, 72},
      {"lampImage[0]", lampImage[0], 3, 0, 0, 15, 15},
      {"lampImage[1]", lampImage[1], 3, 15, 0, 15, 15},
      {"ballImage[1]", ballImage[1], 4, 0, 0, 21, 21},
      {"ballImage[4]", ballImage[4], 4, 0, 63, 21, 21},
      {"digitImage[0]", digitImage[0], 5, 0, 0, 16, 20},
      {"digitImage[9]", digitImage[9], 5, 144, 0, 16, 20},
      {"stageImage[1]", stageImage[1], 6, 0, 0, 41, 11},
      {"stageImage[10]", stageImage[10], 6, 0, 99, 41, 11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.image, nullptr);
    // Without this, a 72-pixel wheel would still show around the 15-pixel lamp drawn next and fail
    // the edge checks below.
    clearScreen(0);
    PutImage(300, 200, c.image, copyPut);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        ASSERT_EQ(machine.screen.at(300 + x, 200 + y), fixturePixel(c.salt, c.left + x, c.top + y))
            << "pixel " << x << "," << y;
      }
    }
    EXPECT_EQ(machine.screen.at(300 + c.width, 200), 0) << "one column too many";
    EXPECT_EQ(machine.screen.at(300, 200 + c.height), 0) << "one row too many";
  }
  releasePictureBank();
}

TEST_F(PictureBank, LeavesTheScreenBlackWithSolidBlackFill) {
  loadPictureBank();
  for (const auto p : machine.screen.pixels) ASSERT_EQ(p, 0);
  EXPECT_EQ(drawingSettings().fillPattern, solidFill);
  EXPECT_EQ(drawingSettings().fillColour, 0);
  releasePictureBank();
}

TEST_F(PictureBank, HoldsItsImagesOnTheHeapUntilReleasedToTheMark) {
  heapAllocate(1000);  // taken before the bank: it stays
  const HeapMark before = heapMark();
  loadPictureBank();
  std::set<Image> images;
  for (const auto& poses : wheelImage) images.insert(std::begin(poses), std::end(poses));
  images.insert(std::begin(lampImage), std::end(lampImage));
  // Balls and stages count from 1, so element 0 is left out; ball 4 is thus the fourth picture
  // down, at 3 * 21 = 63.
  images.insert(ballImage + 1, ballImage + 5);
  images.insert(std::begin(digitImage), std::end(digitImage));
  images.insert(stageImage + 1, stageImage + 11);
  // An empty slot or two slots sharing an image leaves the set short of 35.
  images.erase(nullptr);
  EXPECT_EQ(images.size(), 9u + 2 + 4 + 10 + 10);
  // At one byte a pixel the images come to 46,656 + 450 + 1,764 + 3,200 + 4,510 = 56,580 bytes,
  // just under this bound.
  EXPECT_GE(heapUsed() - before, 56'640u);

  releasePictureBank();
  EXPECT_EQ(heapUsed(), before);
  EXPECT_EQ(wheelImage[2][2], nullptr);
  EXPECT_EQ(stageImage[10], nullptr);
}

TEST_F(PictureBank, StopsWhenAPictureIsMissingOrTheHeapRunsOut) {
  std::filesystem::remove("stages.dta");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(testing::exitCodeOf(loadPictureBank), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Runtime error 002 at opening stages.dta: file not found\n");

  // The stage file is still missing, so 203 instead of 2 shows the heap running out first: nine
  // wheel images of 5,184 pixels cannot fit in 20,000 bytes.
  resetHeap(20'000);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(testing::exitCodeOf(loadPictureBank), 203);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("heap overflow"), std::string::npos);
}

}  // namespace
}  // namespace zomp
