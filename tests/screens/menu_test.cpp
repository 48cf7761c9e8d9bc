/*
 * Drives the menu with scheduled mouse states and checks which item showMenu returns and what it
 * leaves on the screen. The call blocks until an item is picked, so each schedule ends in a click
 * on a real item. Mouse states are given as buttons, x, y.
 */
#include "screens/menu.h"

#include <gtest/gtest.h>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "screens/screen_fixture.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::FakeHost;
using testing::menuItem;

constexpr MouseState released{0, 0, 0};

struct MenuClick {
  int x, y, buttons;
  int choice;  // 0: the click picks nothing and the menu waits on
};

// The items share the columns 83 to 112, between borders at 82 and 113. Their rows are 258 to 293,
// 295 to 327, 329 to 361 and 363 to 396, so a click at row 294 falls on the line between items 1
// and 2.
TEST(Menu, PicksTheItemStrictlyInsideAndNothingOnItsBorders) {
  testing::TempDir dir;
  fixtures::writePicture(menuPicture, [](int, int) { return std::uint8_t{12}; });
  const MenuClick cases[] = {
      {97, 275, 1, 1},  {83, 275, 1, 1}, {112, 275, 1, 1}, {97, 258, 1, 1},  {97, 293, 1, 1},
      {97, 295, 2, 2},  {97, 327, 3, 2}, {97, 329, 1, 3},  {97, 361, 1, 3},  {97, 363, 1, 4},
      {97, 396, 1, 4},  {97, 294, 1, 0}, {97, 328, 1, 0},  {97, 362, 1, 0},  {82, 275, 1, 0},
      {113, 310, 1, 0}, {97, 257, 1, 0}, {97, 397, 1, 0},  {300, 300, 1, 0}, {100, 415, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "click at (" << c.x << ", " << c.y << ")");
    FakeHost machine;
    testing::startGraphics();
    const long long start = machine.clockMs;
    machine.mouseAt(start + 100, {c.buttons, c.x, c.y});
    machine.mouseAt(start + 200, released);
    machine.mouseAt(start + 300,
                    {1, menuItem(4).x, menuItem(4).y});  // quit, only reached when the first missed
    const int choice = showMenu();
    EXPECT_EQ(choice, c.choice != 0 ? c.choice : 4);
    // Item 4 is also the fallback, so the result alone cannot tell a hit from a miss. Returning
    // before the second click at 300 ms can.
    EXPECT_EQ(machine.clockMs < start + 300, c.choice != 0);
    EXPECT_TRUE(machine.cursorVisible);
  }
}

TEST(Menu, TheButtonStillHeldFromTheOpeningClickIsNoChoice) {
  testing::TempDir dir;
  fixtures::writePicture(menuPicture, [](int, int) { return std::uint8_t{12}; });
  FakeHost machine;
  testing::startGraphics();
  // Counting this press would give 2; only the new press after the release may choose, which gives
  // 3.
  machine.mouse = {1, menuItem(2).x,
                   menuItem(2).y};  // held over the top-ten item when the menu opens
  machine.mouseAt(machine.clockMs + 100, released);
  machine.mouseAt(machine.clockMs + 200, {1, menuItem(3).x, menuItem(3).y});
  EXPECT_EQ(showMenu(), 3);
}

TEST(Menu, DrawsOverTheBoardWhereThePictureHoldsColour) {
  testing::TempDir dir;
  // Colour on the left half of the picture, 0 on the right.
  fixtures::writePicture(menuPicture, [](int x, int) { return std::uint8_t(x < 20 ? 12 : 0); });
  FakeHost machine;
  testing::startGraphics();
  testing::fillScreen(machine, 5);
  machine.mouseAt(machine.clockMs + 10, {1, menuItem(1).x, menuItem(1).y});
  showMenu();
  EXPECT_EQ(machine.screen.at(78, 252), 12);
  EXPECT_EQ(machine.screen.at(97, 401), 12);
  // Column 98 is the picture's column 20, the first holding 0, so the board's 5 stays; column 97
  // is picture column 19 and is drawn.
  EXPECT_EQ(machine.screen.at(98, 300), 5);
  EXPECT_EQ(machine.screen.at(126, 401), 5);
  EXPECT_EQ(machine.screen.at(77, 252), 5);
  EXPECT_EQ(machine.screen.at(78, 402), 5);
}

}  // namespace
}  // namespace zomp
