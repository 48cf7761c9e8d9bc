/*
 * Runs showHelpScreen on a fake machine with keys waiting and mouse states set for given times,
 * then checks the pixels, the keys left and the clock.
 */
#include "screens/help_screen.h"

#include <gtest/gtest.h>

#include "fixtures/picture_writer.h"
#include "screens/screen_fixture.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::FakeHost;

constexpr MouseState released{0, 0, 0};

TEST(HelpScreen, ShowsItsPictureOnBlackUntilANewClick) {
  testing::TempDir dir;
  fixtures::writePicture("HELP.DTA", 640, 480,
                         [](int x, int y) { return std::uint8_t(x < 320 && y < 240 ? 11 : 0); });
  FakeHost machine;
  testing::startGraphics();
  // Colour 5 everywhere first, so the zeros checked below must come from the help screen.
  testing::fillScreen(machine, 5);
  const long long start = machine.clockMs;
  machine.keys = {27, 13};        // keys do not close it
  machine.mouse = {1, 100, 415};  // the menu's click is still held
  machine.mouseAt(start + 100, released);
  machine.mouseAt(start + 200, {2, 600, 20});
  showHelpScreen();
  // A held button is no click: the call outlasts the release at 100 ms.
  EXPECT_GE(machine.clockMs, start + 200);
  EXPECT_EQ(machine.screen.at(0, 0), 11);
  EXPECT_EQ(machine.screen.at(319, 239), 11);
  EXPECT_EQ(machine.screen.at(320, 239), 0);
  EXPECT_EQ(machine.screen.at(639, 479), 0);
  EXPECT_EQ(machine.keys.size(), 2u);
  EXPECT_TRUE(machine.cursorVisible);
}

}  // namespace
}  // namespace zomp
