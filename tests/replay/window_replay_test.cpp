// The window records a game played by the pointer and the keyboard; the scripted machine
// replays the file and ends where the window ended; the window plays it back at its pace.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <fstream>

#include "host/common/arrow_cursor.h"
#include "host/replay/digest.h"
#include "host/replay/recording.h"
#include "plain_pictures.h"
#include "support/file_bytes.h"
#include "support/script_run.h"
#include "window_fixture.h"

namespace zomp::testing {
namespace {

class WindowReplay : public WindowPlay {
 protected:
  void SetUp() override {
    WindowPlay::SetUp();
    if (IsSkipped()) return;
    std::ofstream out(table(), std::ios::binary);
    for (int place = 0; place < 10; ++place) out << "bob\r\n100\r\n";
  }

  std::optional<GameView> window() const {
    std::optional<GameView> found;
    eventually([&] { return (found = display.findGameWindow()).has_value(); });
    return found;
  }
  // How many of the arrow's white body pixels show white with its tip at game pixel (x, y).
  static int arrowBodyShown(const GameView& view, const Screenshot& shot, int x, int y) {
    int shown = 0;
    for (int row = 0; row < common::arrowHeight; ++row) {
      for (int column = 0; column < common::arrowWidth; ++column) {
        if (common::arrowRows[row][column] != 'o') continue;
        const int sx = view.screenX(x + column) - view.windowX;
        const int sy = view.screenY(y + row) - view.windowY;
        if (sx < 0 || sy < 0 || sx >= shot.width || sy >= shot.height) continue;
        const std::size_t i = (std::size_t(sy) * shot.width + sx) * 3;
        shown += shot.rgb[i] == 255 && shot.rgb[i + 1] == 255 && shot.rgb[i + 2] == 255;
      }
    }
    return shown;
  }
  static int arrowBodySize() {
    int size = 0;
    for (const std::string_view row : common::arrowRows)
      size += int(std::count(row.begin(), row.end(), 'o'));
    return size;
  }

  // A table unlike the one the recordings carry: a replay that wrote it would show.
  std::string writeOtherTable() const {
    std::ofstream out(table(), std::ios::binary);
    for (int place = 0; place < 10; ++place) out << "ann\r\n" << 900 - place << "\r\n";
    out.close();
    return tableOnDisk();
  }

  std::string title(const GameView& view) const {
    return display.run("xdotool getwindowname " + view.window + " 2>/dev/null");
  }

  // Title, start, a few turns of the wheels, a store released, Space; then ended by a signal
  // in the middle of play.
  void playAndRecord() {
    GameProcess game(folder.path(), windowEnvironment(display, config()), ZOMP_PROGRAM,
                     {"--record", "game.zrp"});
    const GameView view = waitForTitle(game);
    ASSERT_FALSE(HasFailure()) << "the title is not shown";
    display.click(view, 375, 285);
    usleepFor(milliseconds(2500));
    const int turns[][3] = {{1, 240, 240}, {3, 320, 240}, {1, 400, 240}, {1, 240, 240},
                            {3, 240, 240}, {1, 320, 240}, {3, 400, 240}};
    for (const auto& [button, x, y] : turns) {
      display.click(view, x, y, button);
      usleepFor(milliseconds(350));
    }
    display.click(view, 170, 240);
    usleepFor(milliseconds(300));
    display.key("space");
    usleepFor(milliseconds(700));
    game.signal(SIGTERM);
    ASSERT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  }
};

TEST_F(WindowReplay, TheScriptedMachineReplaysAWindowGameToItsLastStateAndScreen) {
  playAndRecord();
  if (HasFatalFailure()) return;
  const replay::Recording recorded = replay::readRecording("game.zrp");
  ASSERT_EQ(recorded.footer.end, replay::End::asked);
  ASSERT_FALSE(recorded.footer.state.empty());

  const ScriptResult result =
      runScript("state replayed.json\ndump replayed.dump\n", "--replay game.zrp");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // Every field of the game's state as the window ended, and its screen.
  nlohmann::json replayed = readState("replayed.json");
  replayed.erase("clock");
  replayed.erase("cursorShown");
  EXPECT_EQ(replayed, nlohmann::json::parse(recorded.footer.state));
  EXPECT_TRUE(replayed["inGame"].get<bool>());
  EXPECT_EQ(replay::fnv1a(fileBytes("replayed.dump")), recorded.footer.screen);
}

TEST_F(WindowReplay, TheWindowPlaysARecordingBackWithPauseSpeedAndStop) {
  playAndRecord();
  if (HasFatalFailure()) return;
  const std::string ownTable = writeOtherTable();
  GameProcess game(folder.path(), windowEnvironment(display, config()), ZOMP_PROGRAM,
                   {"--replay", "game.zrp"});
  const std::optional<GameView> view = window();
  ASSERT_TRUE(view) << game.standardError();
  EXPECT_TRUE(eventually([&] { return title(*view).find("replay 1×") != std::string::npos; }))
      << title(*view);
  display.key("space");
  EXPECT_TRUE(eventually([&] { return title(*view).find("paused") != std::string::npos; }));
  const Screenshot paused = display.screenshot(*view);
  usleepFor(milliseconds(1200));  // the lamp would have blinked twice
  EXPECT_EQ(view->changedPixels(paused, display.screenshot(*view), 0, 0, 640, 480), 0);
  display.key("space");
  // Halved down to a quarter and no further, then doubled up to sixteen times and no further.
  for (int i = 0; i < 3; ++i) display.key("minus");
  EXPECT_TRUE(eventually([&] { return title(*view).find("replay ¼×") != std::string::npos; }))
      << title(*view);
  for (int i = 0; i < 7; ++i) display.key("plus");
  EXPECT_TRUE(eventually([&] { return title(*view).find("replay 16×") != std::string::npos; }))
      << title(*view);
  EXPECT_TRUE(eventually([&] { return title(*view).find("finished") != std::string::npos; }))
      << title(*view);
  // The arrow stands where the recorded pointer last was (the last click, on the left
  // store), not where the desktop's pointer is now.
  display.move(*view, 600, 20);
  EXPECT_TRUE(eventually([&] {
    const Screenshot shot = display.screenshot(*view);
    return arrowBodyShown(*view, shot, 170, 240) == arrowBodySize() &&
           arrowBodyShown(*view, shot, 600, 20) < arrowBodySize() / 2;
  })) << "the recorded pointer is not shown";
  display.key("Escape");
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_EQ(tableOnDisk(), ownTable) << "the replay wrote the table";
}

// A recorded game that ends by quitting from the menu: the replayed program saves its table,
// and the player's table stays as it was.
TEST_F(WindowReplay, AReplayedQuitSavesNoTableOfThePlayers) {
  writePlainPictures(folder.path());  // as the fixtures were recorded
  const std::string ownTable = writeOtherTable();
  GameProcess game(folder.path(), windowEnvironment(display, config()), ZOMP_PROGRAM,
                   {"--replay", ZOMP_REPLAY_FIXTURES "/space-and-stores.zrp"});
  const std::optional<GameView> view = window();
  ASSERT_TRUE(view) << game.standardError();
  EXPECT_TRUE(eventually([&] { return title(*view).find("replay 1×") != std::string::npos; }))
      << title(*view);
  for (int i = 0; i < 4; ++i) display.key("plus");
  EXPECT_TRUE(eventually([&] { return title(*view).find("finished") != std::string::npos; }))
      << title(*view);
  display.key("Escape");
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_EQ(tableOnDisk(), ownTable) << "the replay wrote the table";
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    EXPECT_NE(entry.path().extension(), ".zrp") << "a replay keeps no game: " << entry.path();
  }
}

}  // namespace
}  // namespace zomp::testing
