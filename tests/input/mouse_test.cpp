/*
 * Drives the mouse routines against a fake host: a test sets the driver's answer or schedules
 * answers on the host's clock, calls the routine, then checks the results and how often the host
 * was asked to change the cursor. The waiting tests schedule all their mouse states before the
 * call, because nothing else runs while it waits.
 */
#include "input/mouse.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_host.h"

namespace zomp {
namespace {

// Driver calls are expected where the state changes: in SSHHSS the first S, the first H and the
// third S reach the driver, which makes 3.
TEST(Mouse, ShowAndHideAreSafeToRepeat) {
  const struct {
    std::string steps;  // S show, H hide
    bool shown;
    int driverCalls;
  } cases[] = {
      {"S", true, 1},    {"SS", true, 1},     {"SSH", false, 2}, {"SSSH", false, 2},
      {"H", false, 0},   {"HH", false, 0},    {"HHS", true, 1},  {"SHS", true, 3},
      {"SHH", false, 2}, {"SSHHSS", true, 3},
  };
  testing::FakeHost machine;
  for (const auto& c : cases) {
    // Hidden before the counter is zeroed, so a cursor left shown by the previous case adds no
    // call to this one.
    mouseHide();  // every sequence starts hidden
    machine.cursorCalls = 0;
    for (const char step : c.steps) step == 'S' ? mouseShow() : mouseHide();
    EXPECT_EQ(cursorShown(), c.shown) << c.steps;
    EXPECT_EQ(machine.cursorVisible, c.shown) << c.steps;
    EXPECT_EQ(machine.cursorCalls, c.driverCalls) << c.steps;
  }
}

TEST(Mouse, ResetLeavesTheCursorFlag) {
  testing::FakeHost machine;
  EXPECT_FALSE(cursorShown());
  mouseReset();
  EXPECT_EQ(machine.mouseResets, 1);
  EXPECT_FALSE(cursorShown());
  EXPECT_EQ(machine.cursorCalls, 0);
  // The reset is tried again with the cursor shown, so both values of the flag are seen to survive
  // it.
  mouseShow();
  mouseReset();
  EXPECT_TRUE(cursorShown());
}

TEST(Mouse, ReadGivesTheDriverAnswerAsItIs) {
  testing::FakeHost machine;
  machine.mouse = {3, 639, 0};
  std::int16_t buttons = 0, x = 0, y = 0;
  mouseRead(buttons, x, y);
  EXPECT_EQ(buttons, 3);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 0);
  EXPECT_TRUE(mouseButtonDown());
  machine.mouse = {4, 1, 2};
  EXPECT_TRUE(mouseButtonDown()) << "the middle button is a button too";
  machine.mouse = {0, 1, 2};
  EXPECT_FALSE(mouseButtonDown());
}

TEST(Mouse, WaitClickTakesANewPressOfAnyButton) {
  for (const int mask : {1, 2, 3, 4}) {
    SCOPED_TRACE(mask);
    testing::FakeHost machine;
    const long long start = machine.clockMs;
    // A button is already held when the wait starts; it is moved while held, then let go.
    machine.mouse = {1, 10, 10};
    machine.mouseAt(start + 50, {1, 290, 200});
    machine.mouseAt(start + 100, {0, 300, 210});
    // With mask 1 the new press is the button held at the start, so it counts because of the
    // release at 100 ms.
    machine.mouseAt(start + 200, {mask, 50, 60});
    machine.mouseAt(start + 300, {0, 70, 80});
    std::int16_t buttons = 0, x = 0, y = 0;
    waitClick(buttons, x, y);
    EXPECT_EQ(buttons, mask);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
    EXPECT_TRUE(cursorShown());
    EXPECT_GE(machine.clockMs, start + 200);
    EXPECT_LT(machine.clockMs, start + 300) << "the press counts, not the release";
    mouseHide();
  }
}

TEST(Mouse, WaitButtonPressNeedsReleaseThenPress) {
  testing::FakeHost machine;
  const long long start = machine.clockMs;
  machine.mouse = {2, 0, 0};
  machine.mouseAt(start + 40, {0, 0, 0});
  machine.mouseAt(start + 90, {1, 0, 0});
  waitButtonPress();
  EXPECT_GE(machine.clockMs, start + 90);
  // The press at 90 ms must be noticed less than 5 ms later on the fake clock.
  EXPECT_LT(machine.clockMs, start + 95);
  EXPECT_TRUE(cursorShown());
}

}  // namespace
}  // namespace zomp
