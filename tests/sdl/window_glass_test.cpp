// What reaches the glass: a change shows and nothing else moves, the layout follows the
// window's real size after a full-screen toggle and in the smooth mode, the window's
// settings come back after a restart (its own size too after a trip to full screen, and a
// damaged file falls back), and the missing-files message is drawn in the window.
#include <gtest/gtest.h>
#include <signal.h>

#include "support/file_bytes.h"
#include "support/window_fixture.h"

namespace zomp::testing {
namespace {

// The head on the title, which a click turns.
constexpr int headLeft = 254, headTop = 161, headRight = 322, headBottom = 228;

class WindowGlass : public WindowPlay {
 protected:
  // The title laid out as `mode` says: the logo lit where that layout puts it, little else.
  void expectTitleLaidOut(const GameView& view) {
    const Screenshot shot = display.screenshot(view);
    EXPECT_GT(view.litPixels(shot, logoLeft, logoTop, logoRight, logoBottom), 20'000)
        << "the logo is not where the window's size puts it";
    EXPECT_LT(litOutsideLogo(view, shot), 400) << "the picture is shifted or clipped";
  }

  void resize(const GameView& view, int width, int height) {
    display.run("xdotool windowsize " + view.window + " " + std::to_string(width) + " " +
                std::to_string(height));
  }

  // Waits until the settings file holds the line: each press of a window key is kept at
  // once, so the file tells when the game has taken it.
  bool kept(const std::string& line) {
    return eventually([&] { return fileBytes(settings()).find(line) != std::string::npos; });
  }

  // Waits until the window has the size and the title is shown again in it.
  GameView waitForSize(int width, int height, common::ScaleMode mode) {
    std::optional<GameView> view;
    EXPECT_TRUE(eventually([&] {
      view = display.findGameWindow(mode);
      return view && view->width == width && view->height == height;
    })) << "the window is not "
        << width << "x" << height;
    if (!view) return {};
    EXPECT_TRUE(settled(*view, 0, 0, 640, 480));
    return *view;
  }
};

TEST_F(WindowGlass, AChangeOnTheScreenReachesTheGlassAndNothingElseMoves) {
  GameProcess game(folder.path(), windowEnvironment(display, config()));
  const GameView view = waitForTitle(game);
  if (HasFailure()) return;
  // The pointer rests on the head first, so that the arrow does not move with the click.
  display.move(view, 288, 195);
  ASSERT_TRUE(settled(view, 0, 0, 640, 480));
  const Screenshot before = display.screenshot(view);
  display.clickHere();
  ASSERT_TRUE(changedFrom(view, before, headLeft, headTop, headRight, headBottom, 200))
      << "the turned head does not show";
  ASSERT_TRUE(settled(view, headLeft, headTop, headRight, headBottom));
  const Screenshot after = display.screenshot(view);
  const int everywhere = view.changedPixels(before, after, 0, 0, 640, 480);
  const int head = view.changedPixels(before, after, headLeft, headTop, headRight, headBottom);
  EXPECT_EQ(everywhere, head) << "pixels outside the head changed";
}

TEST_F(WindowGlass, FullScreenRefusedByABareServerLeavesThePictureWholeAndClicksLanding) {
  GameProcess game(folder.path(), windowEnvironment(display, config()));
  const GameView view = waitForTitle(game);
  if (HasFailure()) return;
  const struct {
    const char* key;
    const char* line;
  } presses[] = {{"F11", "fullscreen=yes\n"}, {"alt+Return", "fullscreen=no\n"}};
  for (const auto& press : presses) {
    display.key(press.key);
    ASSERT_TRUE(kept(press.line)) << press.key << " is not taken: " << game.standardError();
    // No window manager grants full screen here: the window keeps its size, and the
    // picture must stay laid out in it.
    const std::optional<GameView> now = display.findGameWindow();
    ASSERT_TRUE(now);
    ASSERT_TRUE(settled(*now, 0, 0, 640, 480));
    expectTitleLaidOut(*now);
  }
  clickStart(game, *display.findGameWindow());
}

TEST_F(WindowGlass, FullScreenAndBackOnABareServerKeepTheWindowsOwnSizeForTheNextStart) {
  {
    GameProcess game(folder.path(), windowEnvironment(display, config()));
    const GameView view = waitForTitle(game);
    if (HasFailure()) return;
    ASSERT_EQ(view.width, 1280);
    display.key("F11");
    ASSERT_TRUE(kept("fullscreen=yes\n")) << game.standardError();
    display.key("F11");
    ASSERT_TRUE(kept("fullscreen=no\n")) << game.standardError();
    // What SDL reports on the way back (the desktop's size) is taken before the game ends.
    game.signal(SIGTERM);
    ASSERT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  }
  const std::string kept = fileBytes(settings());
  EXPECT_NE(kept.find("window=1280x960\n"), std::string::npos) << kept;

  GameProcess again(folder.path(), windowEnvironment(display, config()));
  const GameView view = waitForTitle(again);
  if (HasFailure()) return;
  EXPECT_EQ(view.width, 1280);
  EXPECT_EQ(view.height, 960);
  expectTitleLaidOut(view);
}

TEST_F(WindowGlass, SmoothScalingAndTheWindowSizeFillTheWindowAndComeBackAfterARestart) {
  {
    GameProcess game(folder.path(), windowEnvironment(display, config()));
    const GameView view = waitForTitle(game);
    if (HasFailure()) return;
    resize(view, 1000, 750);
    const GameView crisp = waitForSize(1000, 750, common::ScaleMode::crisp);
    expectTitleLaidOut(crisp);  // once, with wide bars
    display.key("F10");
    ASSERT_TRUE(kept("scaling=smooth\n")) << game.standardError();
    const GameView smooth = waitForSize(1000, 750, common::ScaleMode::smooth);
    EXPECT_EQ(smooth.rect.width, 1000);
    expectTitleLaidOut(smooth);
    game.signal(SIGTERM);
    ASSERT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  }
  const std::string kept = fileBytes(settings());
  EXPECT_NE(kept.find("scaling=smooth\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("window=1000x750\n"), std::string::npos) << kept;
  EXPECT_NE(kept.find("fullscreen=no\n"), std::string::npos) << kept;

  GameProcess again(folder.path(), windowEnvironment(display, config()));
  const GameView view = waitForTitle(again, common::ScaleMode::smooth);
  if (HasFailure()) return;
  EXPECT_EQ(view.width, 1000);
  EXPECT_EQ(view.height, 750);
  expectTitleLaidOut(view);
  clickStart(again, view);
}

TEST_F(WindowGlass, ADamagedSettingsFileFallsBackToTheDefaultsAndSaysSo) {
  fs::create_directories(settings().parent_path());
  std::ofstream(settings(), std::ios::binary) << "fullscreen=no\nscaling=blurry\n";
  GameProcess game(folder.path(), windowEnvironment(display, config()));
  const GameView view = waitForTitle(game);
  if (HasFailure()) return;
  EXPECT_EQ(view.width, 1280);  // the largest whole multiple for the server's 1920 x 1080
  EXPECT_EQ(view.height, 960);
  expectTitleLaidOut(view);
  EXPECT_NE(
      game.standardError().find(settings().string() + " is not used (line 2 is not understood)"),
      std::string::npos)
      << game.standardError();
  game.signal(SIGTERM);
  ASSERT_EQ(game.waitForExit(exitLimit), std::optional<int>(0));
  EXPECT_NE(fileBytes(settings()).find("scaling=crisp\n"), std::string::npos) << "mended on exit";
}

TEST_F(WindowGlass, MissingFilesAreShownInTheWindowAndOnStandardErrorAndEnterEnds) {
  fs::remove(folder.path() / "quit.dta");
  GameProcess game(folder.path(), windowEnvironment(display, config()));
  std::optional<GameView> view;
  ASSERT_TRUE(eventually([&] { return (view = display.findGameWindow()).has_value(); }));
  // Three lines of text at the top left, in the game's font: banner, file, "Press enter".
  ASSERT_TRUE(eventually([&] {
    const Screenshot shot = display.screenshot(*view);
    return view->litPixels(shot, 8, 8, 400, 16) > 40 &&
           view->litPixels(shot, 8, 24, 400, 32) > 100 &&
           view->litPixels(shot, 8, 40, 400, 48) > 40 &&
           view->litPixels(shot, 0, 60, 640, 480) == 0;
  })) << "the message is not drawn";
  EXPECT_NE(game.standardError().find("не найден необходимый файл quit.dta\nPress enter\n"),
            std::string::npos)
      << game.standardError();
  display.key("Return");
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0));
  EXPECT_NE(game.standardOutput().find("quit.dta\nPress enter\n"), std::string::npos);
}

}  // namespace
}  // namespace zomp::testing
