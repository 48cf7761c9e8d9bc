/*
 * Runs the lose screen against a fake host whose clock, keys and mouse follow a schedule set in
 * advance. Each test writes its own picture into a temporary folder, starts graphics, schedules
 * the input and then calls showLoseScreen, which blocks until a key ends it. The schedule must
 * therefore stand before the call and contain a key. Afterwards the tests read the screen, the
 * clock and the keys still waiting.
 */
#include "screens/lose_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "screens/screen_fixture.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::FakeHost;

// Yellow in the picture's left 100 columns lets the frame through; colour 2 elsewhere.
void writeLosePicture() {
  fixtures::writePicture(losePicture, [](int x, int) { return std::uint8_t(x < 100 ? 14 : 2); });
}

// The moment the picture's last pixel appears, watched at every question of the machine.
struct DrawingEnd {
  long long at = -1;
  // The callback keeps this object's address, so the object must stay in place while the machine
  // is polled. Only the first sighting is stored, because -1 marks a moment not yet seen.
  void watch(FakeHost& machine) {
    machine.onPoll = [this](FakeHost& h) {
      if (at < 0 && h.screen.at(489, 259) == 2) at = h.clockMs;
    };
  }
};

TEST(LoseScreen, UnrollsThePictureInItsBrownFrame) {
  testing::TempDir dir;
  writeLosePicture();
  FakeHost machine;
  testing::startGraphics();
  testing::fillScreen(machine, 1);
  machine.keysAt(machine.clockMs + 3000, {32});
  showLoseScreen();
  const Screen& s = machine.screen;
  // The interleave pattern: brown and black on alternate pixels, through yellow and around.
  for (const auto& [x, y] :
       {std::pair{150, 60}, std::pair{151, 60}, std::pair{120, 50}, std::pair{139, 259},
        std::pair{500, 270}, std::pair{490, 100}, std::pair{300, 260}}) {
    // An even coordinate sum gives brown 6 and an odd one black 0: 150 + 60 = 210 is brown, 151 +
    // 60 = 211 is black.
    EXPECT_EQ(s.at(x, y), (x + y) % 2 ? 0 : 6) << "at (" << x << ", " << y << ")";
  }
  EXPECT_EQ(s.at(240, 50), 2);
  EXPECT_EQ(s.at(489, 259), 2);
  // The next four points lie one pixel outside the frame, which covers 120 to 500 across and 50 to
  // 270 down.
  EXPECT_EQ(s.at(119, 100), 1);
  EXPECT_EQ(s.at(501, 100), 1);
  EXPECT_EQ(s.at(300, 271), 1);
  EXPECT_EQ(s.at(300, 49), 1);
  EXPECT_EQ(drawingSettings().fillPattern, solidFill);
  EXPECT_EQ(drawingSettings().fillColour, 0);
  EXPECT_TRUE(machine.cursorVisible);
}

struct LoseKeys {
  const char* what;
  std::vector<std::uint8_t> waiting;  // before the screen opens
  long long pressAt;                  // ms after the screen opens
  std::vector<std::uint8_t> pressed;
  bool duringDrawing;
  std::vector<std::uint8_t> left;  // still waiting afterwards
};

TEST(LoseScreen, ClosesOnAKeyTypedAfterItOpened) {
  const LoseKeys cases[] = {
      {"waiting keys are discarded", {27, 'a'}, 5000, {'b'}, false, {}},
      {"a key while unrolling closes it after the drawing", {}, 500, {'q'}, true, {}},
      {"an extended key leaves its scan code", {}, 500, {0, 0x48}, true, {0x48}},
      {"one key closes it, the next waits", {32}, 1000, {13, 27}, true, {27}},
  };
  testing::TempDir dir;
  writeLosePicture();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHost machine;
    testing::startGraphics();
    DrawingEnd end;
    end.watch(machine);
    const long long start = machine.clockMs;
    machine.keys.assign(c.waiting.begin(), c.waiting.end());
    machine.keysAt(start + c.pressAt, c.pressed);
    showLoseScreen();
    // The last of the 210 rows follows 209 pauses, so it cannot appear before 2090 ms.
    ASSERT_GT(end.at, start + 209 * 10);  // ten milliseconds after each row
    // A key typed at 500 ms takes effect only when the picture is complete, so the end of the
    // drawing is then the expected closing time.
    const long long closedAfter = c.duringDrawing ? end.at : start + c.pressAt;
    EXPECT_GE(machine.clockMs, closedAfter);
    EXPECT_LE(machine.clockMs, closedAfter + 20);
    EXPECT_EQ(std::vector<std::uint8_t>(machine.keys.begin(), machine.keys.end()), c.left);
  }
}

TEST(LoseScreen, AClickDoesNotCloseIt) {
  testing::TempDir dir;
  writeLosePicture();
  FakeHost machine;
  testing::startGraphics();
  const long long start = machine.clockMs;
  machine.mouseAt(start + 1000, {1, 300, 150});
  machine.mouseAt(start + 2500, {0, 300, 150});
  machine.mouseAt(start + 3000, {3, 300, 150});
  // This key is what lets the call return; an earlier return would mean that a press had closed
  // the screen.
  machine.keysAt(start + 6000, {'k'});
  showLoseScreen();
  EXPECT_GE(machine.clockMs, start + 6000);
}

}  // namespace
}  // namespace zomp
