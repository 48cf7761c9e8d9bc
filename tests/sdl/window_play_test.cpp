// The game played in its window on a virtual X server, as a player would: pointer, keys,
// screenshots, signals.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game_process.h"
#include "support/temp_dir.h"
#include "virtual_display.h"

namespace zomp::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr milliseconds exitLimit{10'000};

// The title logo; on the title screen nothing else is drawn.
constexpr int logoLeft = 220, logoTop = 160, logoRight = 421, logoBottom = 316;
// The menu picture over the board.
constexpr int menuLeft = 78, menuTop = 252, menuRight = 127, menuBottom = 402;
// The top-ten picture of the name entry.
constexpr int topTenLeft = 200, topTenTop = 117, topTenRight = 402, topTenBottom = 391;

std::map<std::string, std::string> windowEnvironment(const VirtualDisplay& display) {
  return {{"DISPLAY", display.name()},
          {"WAYLAND_DISPLAY", ""},
          {"SDL_VIDEODRIVER", ""},
          {"SDL_RENDER_DRIVER", "software"},
          {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
          // Sanitizer builds: a desktop library's lifelong memory is no leak of ours.
          {"LSAN_OPTIONS", "suppressions=" ZOMP_LEAK_SUPPRESSIONS ":print_suppressions=0"}};
}

// Lit game pixels outside the logo (the cursor covers far fewer than a board).
int litOutsideLogo(const GameView& view, const Screenshot& shot) {
  return view.litPixels(shot, 0, 0, 640, 480) -
         view.litPixels(shot, logoLeft, logoTop, logoRight, logoBottom);
}

class WindowPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!display.started()) GTEST_SKIP() << "no X server could be started (Xvfb)";
    folder.copyGameData();
  }

  fs::path table() const { return folder.path() / "best.dta"; }
  // A full table, where a score of 0 takes no place and asks no name; or an empty one.
  void writeTable(bool full) {
    for (int place = 1; place <= 10; ++place) {
      tableText +=
          full ? "P" + std::to_string(place) + "\r\n" + std::to_string(1100 - 100 * place) + "\r\n"
               : "\r\n0\r\n";
    }
    std::ofstream(table(), std::ios::binary) << tableText;
    // An old time stamp on the table shows whether the game wrote it.
    fs::last_write_time(table(), fs::last_write_time(table()) - std::chrono::hours(24));
    tableStamp = fs::last_write_time(table());
  }
  std::string tableOnDisk() const {
    std::ifstream in(table(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool tableWritten() const { return fs::last_write_time(table()) != tableStamp; }

  // Waits until a region has stopped changing: pictures build up on the window row by row,
  // and a click that comes before the screen waits for it is no click.
  bool settled(const GameView& view, int left, int top, int right, int bottom) {
    Screenshot last = display.screenshot(view);
    return eventually([&] {
      usleepFor(milliseconds(60));
      Screenshot now = display.screenshot(view);
      const bool still = view.changedPixels(last, now, left, top, right, bottom) <= 4;
      last = std::move(now);
      return still;
    });
  }

  // Starts the game and plays it up to the board, one click on the title's start rectangle.
  GameView startAndPlay(GameProcess& game) {
    std::optional<GameView> found;
    EXPECT_TRUE(eventually([&] { return (found = display.findGameWindow()).has_value(); }))
        << game.standardError();
    if (!found) return {};
    const GameView view = *found;
    EXPECT_TRUE(eventually([&] {
      return view.litPixels(display.screenshot(view), logoLeft, logoTop, logoRight, logoBottom) > 0;
    })) << "the title logo is not shown";
    EXPECT_TRUE(settled(view, logoLeft, logoTop, logoRight, logoBottom));
    display.click(view, 375, 285);
    EXPECT_TRUE(eventually([&] {
                  return !game.running() || litOutsideLogo(view, display.screenshot(view)) > 1000;
                }) &&
                game.running())
        << "the board is not drawn";
    return view;
  }

  // Esc on the board, then the menu's quit item once the menu shows.
  void openMenuAndQuit(const GameView& view) {
    const Screenshot board = display.screenshot(view);
    display.key("Escape");
    ASSERT_TRUE(eventually([&] {
      return view.changedPixels(board, display.screenshot(view), menuLeft, menuTop, menuRight,
                                menuBottom) > 500;
    })) << "the menu does not open";
    ASSERT_TRUE(settled(view, menuLeft, menuTop, menuRight, menuBottom));
    display.click(view, 97, 380);
  }

  VirtualDisplay display;
  TempDir folder;
  fs::file_time_type tableStamp;
  std::string tableText;
};

TEST_F(WindowPlay, StartThenEscAndQuitFromTheMenuWritesTheTableAndEndsWithZero) {
  writeTable(true);
  GameProcess game(folder.path(), windowEnvironment(display));
  const GameView view = startAndPlay(game);
  if (HasFailure()) return;
  openMenuAndQuit(view);

  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_TRUE(tableWritten());
  EXPECT_EQ(tableOnDisk(), tableText);
}

TEST_F(WindowPlay, ANameTypedAtTheKeyboardGoesIntoTheTable) {
  writeTable(false);  // quitting with 0 points takes place 1
  GameProcess game(folder.path(), windowEnvironment(display));
  const GameView view = startAndPlay(game);
  if (HasFailure()) return;
  const Screenshot board = display.screenshot(view);
  openMenuAndQuit(view);
  ASSERT_TRUE(eventually([&] {
    return view.changedPixels(board, display.screenshot(view), topTenLeft, topTenTop, topTenRight,
                              topTenBottom) > 10'000;
  })) << "the name entry does not open";
  // The editor throws away keys typed before it starts, once the table is drawn; the cursor
  // blinking in row 1 is all that changes then.
  ASSERT_TRUE(settled(view, topTenLeft, topTenTop + 60, topTenRight, topTenBottom));

  // Letters the server's keyboard map holds: typing others makes xdotool remap keys on the
  // fly, which races with the game reading them (the Cyrillic path is tested on the host).
  display.run("xdotool type 'Zuk'");
  display.key("BackSpace");
  display.run("xdotool type 'z9'");
  display.key("Return");
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_EQ(tableOnDisk().substr(0, 6), "Zuz9\r\n");
}

TEST_F(WindowPlay, TerminationDuringPlaySavesTheTableAndEndsWithZero) {
  writeTable(true);
  GameProcess game(folder.path(), windowEnvironment(display));
  startAndPlay(game);
  if (HasFailure()) return;

  game.signal(SIGTERM);
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_TRUE(tableWritten());
  EXPECT_EQ(tableOnDisk(), tableText);
}

TEST_F(WindowPlay, TerminationOnTheTitleEndsWithZeroAndLeavesTheTable) {
  writeTable(true);
  GameProcess game(folder.path(), windowEnvironment(display));
  ASSERT_TRUE(eventually([&] { return display.findGameWindow().has_value(); }));
  game.signal(SIGINT);
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_FALSE(tableWritten());
}

// Without any display: no X server needed.
std::map<std::string, std::string> noDisplay() {
  return {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
}

TEST(WindowStart, NoDisplayEndsWithOneAndSaysWhy) {
  TempDir folder;
  folder.copyGameData();
  GameProcess game(folder.path(), noDisplay());
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(1));
  EXPECT_NE(game.standardError().find("Graphics cannot start: no display"), std::string::npos)
      << game.standardError();
  // The file check comes first, as on every start.
  EXPECT_EQ(game.standardOutput(), "Сортировщик ZOMP :\n");
}

TEST(WindowStart, MissingFilesAreReportedAndTheEndOfInputStandsForEnter) {
  TempDir folder;
  folder.copyGameData();
  fs::remove(folder.path() / "quit.dta");
  GameProcess game(folder.path(), noDisplay());
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0));
  EXPECT_EQ(game.standardOutput(),
            "Сортировщик ZOMP :\n"
            "В текущем каталоге не найден необходимый файл quit.dta\n"
            "Press enter\n");
}

}  // namespace
}  // namespace zomp::testing
