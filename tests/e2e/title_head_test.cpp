// The title screen through the scripted machine: the head turns at every click on it, in
// its four motions, and a click on the start button ends the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp {

using testing::head;
using testing::point;
using testing::startButton;
namespace {

using testing::runScript;
using testing::ScreenDump;

constexpr int logoColour = 5;

// The head frame: asymmetric every way, so each motion gives a picture of its own; it holds
// colour 0 too, which must be drawn like any other.
std::uint8_t headByte(int r, int c) {
  return static_cast<std::uint8_t>((r + 2 * c) % 16);
}

// The byte shown at offset (dx, dy) of the head square after a redraw in `motion`.
std::uint8_t headPixel(int motion, int dx, int dy) {
  switch (motion) {
    case 1: return headByte(dy, dx);
    case 2: return headByte(67 - dx, dy);
    case 3: return headByte(67 - dy, dx);
    default: return headByte(dx, dy);
  }
}

class Title : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.copyGameData();
    fixtures::writePicture(logoPicture, [](int, int) { return logoColour; });
    fixtures::writePicture(headPicture, [](int x, int y) { return headByte(y, x); });
  }
  testing::TempDir dir;
};

// 0 when the head square shows `motion` (or the plain logo for motion 0) and the logo around
// it is untouched; otherwise the number of wrong pixels.
int wrongPixels(const ScreenDump& dump, int motion) {
  int wrong = 0;
  for (int y = 150; y < 330; ++y) {
    for (int x = 210; x < 430; ++x) {
      const bool logo = x >= 220 && x <= 420 && y >= 160 && y <= 315;
      const bool head = x >= 254 && x <= 321 && y >= 161 && y <= 228;
      int expected = logo ? logoColour : 0;
      if (head && motion != 0) expected = headPixel(motion, x - 254, y - 161);
      wrong += dump.at(x, y) != expected;
    }
  }
  return wrong;
}

TEST_F(Title, ClicksOnTheHeadTurnItAndOthersDoNothing) {
  const std::string script =
      "wait 0.1\n"
      "dump d0.raw\n"
      "click 1 " +
      point(head) +  // any button turns the head
      "\n"
      "dump d1.raw\n"
      "click 2 261 171\n"
      "dump d2.raw\n"
      "click 3 319 229\n"
      "dump d3.raw\n"
      "click 4 300 180\n"
      "dump d4.raw\n"
      "click 1 " +
      point(head) +
      "\n"
      "dump d5.raw\n"
      // On the edges of the head, in the logo outside both buttons, and on the start's edges.
      "click 1 260 200\n"
      "click 1 320 200\n"
      "click 1 290 170\n"
      "click 1 290 230\n"
      "click 1 240 300\n"
      "click 1 350 285\n"
      "click 1 375 310\n"
      "click 1 600 20\n"
      "dump d6.raw\n";
  const auto result = runScript(script);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.err.find("the script ended"), std::string::npos) << result.err;
  const struct {
    const char* file;
    int motion;
  } shown[] = {{"d0.raw", 0}, {"d1.raw", 2}, {"d2.raw", 3}, {"d3.raw", 4},
               {"d4.raw", 1}, {"d5.raw", 2}, {"d6.raw", 2}};
  for (const auto& s : shown) {
    EXPECT_EQ(wrongPixels(testing::readDump(s.file), s.motion), 0)
        << s.file << " should show motion " << s.motion;
  }
}

TEST_F(Title, AHeldButtonIsNotANewClick) {
  // Pressed on the head and dragged, still held, to the start button: one turn, no start.
  const auto result = runScript(
      "wait 0.1\n"
      "press 1 " +
      point(head) +
      "\n"
      "wait 0.5\n"
      "move " +
      point(startButton) +
      "\n"
      "wait 0.5\n"
      "release\n"
      "wait 0.5\n"
      "dump held.raw\n");
  ASSERT_EQ(result.exitCode, 0);
  EXPECT_NE(result.err.find("the script ended"), std::string::npos) << result.err;
  EXPECT_EQ(wrongPixels(testing::readDump("held.raw"), 2), 0);
}

TEST_F(Title, AShortHeadFileDrawsTwentySixWhereItEnds) {
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 68 * 30 + 7; ++i) bytes.push_back(headByte(i / 68, i % 68));
  fixtures::writeBytes("head.dta", bytes);
  const auto result = runScript("wait 0.1\nclick 1 " + point(head) + "\ndump short.raw\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto dump = testing::readDump("short.raw");
  int wrong = 0;
  for (int dy = 0; dy < 68; ++dy) {
    for (int dx = 0; dx < 68; ++dx) {
      const int r = 67 - dx, c = dy;  // motion 2 shows byte (r, c) at (dx, dy)
      const int expected = 68 * r + c < static_cast<int>(bytes.size()) ? headByte(r, c) : 26 & 15;
      wrong += dump.at(254 + dx, 161 + dy) != expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Title, AClickOnStartEndsTheTitleWhateverTheHead) {
  const std::string scripts[] = {
      "wait 0.1\nstate before.json\nclick 2 " + point(startButton) +
          "\nwait 0.5\nstate after.json\n",
      "wait 0.1\nclick 1 " + point(head) + "\nclick 1 " + point(head) +
          "\nstate before.json\nclick 3 351 261\n"
          "wait 0.5\nstate after.json\n",
      "wait 0.1\nclick 4 " + point(head) +
          "\nstate before.json\nclick 1 399 309\nwait 0.5\n"
          "state after.json\n",
  };
  for (const std::string& script : scripts) {
    SCOPED_TRACE(script);
    const auto result = runScript(script);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(testing::readState("before.json").value("inGame", true), false);
    EXPECT_EQ(testing::readState("after.json").value("inGame", false), true) << "play has begun";
  }
}

}  // namespace
}  // namespace zomp
