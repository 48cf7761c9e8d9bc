#pragma once
// The game started in its window on a virtual X server, and the steps that play it there:
// shared by the window tests.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "game_process.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"
#include "virtual_display.h"

namespace zomp::testing {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

inline constexpr milliseconds exitLimit{10'000};

// The title logo; on the title screen nothing else is drawn.
inline constexpr int logoLeft = 220, logoTop = 160, logoRight = 421, logoBottom = 316;
// The menu picture over the board.
inline constexpr int menuLeft = 78, menuTop = 252, menuRight = 127, menuBottom = 402;
// The top-ten picture of the name entry.
inline constexpr int topTenLeft = 200, topTenTop = 117, topTenRight = 402, topTenBottom = 391;

// The window's settings are kept in `config`, away from the player's own.
inline std::map<std::string, std::string> windowEnvironment(const VirtualDisplay& display,
                                                            const fs::path& config) {
  return {{"DISPLAY", display.name()},
          {"XDG_CONFIG_HOME", config.string()},
          {"WAYLAND_DISPLAY", ""},
          {"SDL_VIDEODRIVER", ""},
          {"SDL_RENDER_DRIVER", "software"},
          {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
          // Sanitizer builds: a desktop library's lifelong memory is no leak of ours.
          {"LSAN_OPTIONS", "suppressions=" ZOMP_LEAK_SUPPRESSIONS ":print_suppressions=0"}};
}

// Lit game pixels outside the logo (the cursor covers far fewer than a board).
inline int litOutsideLogo(const GameView& view, const Screenshot& shot) {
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
  fs::path config() const { return folder.path() / "config"; }
  fs::path settings() const { return config() / "zomp" / "window.conf"; }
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
  std::string tableOnDisk() const { return fileBytes(table()); }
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

  // Waits until more than `least` game pixels of a region show otherwise than on `before`.
  bool changedFrom(const GameView& view, const Screenshot& before, int left, int top, int right,
                   int bottom, int least) {
    return eventually([&] {
      return view.changedPixels(before, display.screenshot(view), left, top, right, bottom) > least;
    });
  }

  // Waits for the title in the game's window, laid out in `mode`, until its logo is drawn.
  GameView waitForTitle(GameProcess& game, common::ScaleMode mode = common::ScaleMode::crisp) {
    std::optional<GameView> found;
    EXPECT_TRUE(eventually([&] { return (found = display.findGameWindow(mode)).has_value(); }))
        << game.standardError();
    if (!found) return {};
    const GameView view = *found;
    EXPECT_TRUE(eventually([&] {
      return view.litPixels(display.screenshot(view), logoLeft, logoTop, logoRight, logoBottom) > 0;
    })) << "the title logo is not shown";
    EXPECT_TRUE(settled(view, logoLeft, logoTop, logoRight, logoBottom));
    return view;
  }

  // One click on the title's start rectangle, and the board is drawn.
  void clickStart(GameProcess& game, const GameView& view) {
    display.click(view, startButton.x, startButton.y);
    EXPECT_TRUE(eventually([&] {
                  return !game.running() || litOutsideLogo(view, display.screenshot(view)) > 1000;
                }) &&
                game.running())
        << "the board is not drawn";
  }

  // Starts the game and plays it up to the board, one click on the title's start rectangle.
  GameView startAndPlay(GameProcess& game) {
    const GameView view = waitForTitle(game);
    if (::testing::Test::HasFailure()) return view;
    clickStart(game, view);
    return view;
  }

  // Esc on the board, then the menu's quit item once the menu shows.
  void openMenuAndQuit(const GameView& view) {
    const Screenshot board = display.screenshot(view);
    display.key("Escape");
    ASSERT_TRUE(changedFrom(view, board, menuLeft, menuTop, menuRight, menuBottom, 500))
        << "the menu does not open";
    ASSERT_TRUE(settled(view, menuLeft, menuTop, menuRight, menuBottom));
    display.click(view, menuItem(4).x, menuItem(4).y);
  }

  VirtualDisplay display;
  TempDir folder;
  fs::file_time_type tableStamp;
  std::string tableText;
};

}  // namespace zomp::testing
