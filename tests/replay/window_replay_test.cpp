// The window records a game played by the pointer and the keyboard (once for the tests that
// replay it); the scripted machine replays the file and ends where the window ended; the
// window plays it back at its pace.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <fstream>

#include "game/board_geometry.h"
#include "host/common/arrow_cursor.h"
#include "host/replay/digest.h"
#include "host/replay/recording.h"
#include "plain_pictures.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/window_fixture.h"

namespace zomp::testing {
namespace {

// A square round the lamp by the beat counter, which the game toggles every half second of its
// own clock.
constexpr int lampRight = lampX + 22, lampBottom = lampY + 22;

class WindowReplay : public WindowPlay {
 protected:
  void SetUp() override {
    WindowPlay::SetUp();
    if (IsSkipped()) return;
    writeBobsTable();
  }

  void writeBobsTable() const {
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

  // True when nothing on the window changes from `shot` for the whole span.
  bool stillFor(const GameView& view, const Screenshot& shot, milliseconds span) {
    return !eventually(
        [&] { return view.changedPixels(shot, display.screenshot(view), 0, 0, 640, 480) > 0; },
        span);
  }

  static bool lampToggled(const GameView& view, const Screenshot& before, const Screenshot& now) {
    return view.changedPixels(before, now, lampX, lampY, lampRight, lampBottom) > 40;
  }

  // Waits while the game plays on for `count` toggles of its lamp: by then it has taken what
  // was clicked or typed before.
  bool beats(const GameView& view, int count) {
    Screenshot last = display.screenshot(view);
    for (int beat = 0; beat < count; ++beat) {
      if (!eventually([&] {
            Screenshot now = display.screenshot(view);
            if (!lampToggled(view, last, now)) return false;
            last = std::move(now);
            return true;
          })) {
        return false;
      }
    }
    return true;
  }

  // Pixels of a wheel that changed outside the places of its balls in the upright pose: the
  // wheel's own picture, which differs only while it turns.
  static int spokesChanged(const GameView& view, const Screenshot& before, const Screenshot& now,
                           int column) {
    const int left = wheelLeftX(column);
    int changed =
        view.changedPixels(before, now, left, wheelTop, left + wheelSize, wheelTop + wheelSize);
    for (const SlotPosition& slot : slotPositions[uprightPose]) {
      changed -= view.changedPixels(before, now, left + slot.dx, slot.y, left + slot.dx + ballSize,
                                    slot.y + ballSize);
    }
    return changed;
  }

  // A ball lights most of its place in a wheel slot; under it the wheel is black.
  static bool ballIn(const GameView& view, const Screenshot& shot, int column, int slot) {
    const int left = wheelLeftX(column) + slotPositions[uprightPose][slot].dx;
    const int top = slotPositions[uprightPose][slot].y;
    return view.litPixels(shot, left, top, left + ballSize, top + ballSize) >= 100;
  }

  // Turns a wheel with a click of `button` on it, and waits until the turn has shown and the
  // wheel stands upright again (no press is taken while a wheel turns); should every look miss
  // the turn, until the lamp has toggled twice, long after its end.
  bool turn(const GameView& view, int column, int button) {
    const auto [x, y] = testing::wheel(column);
    // The arrow rests on the wheel before the first look, so that only the turn changes it.
    display.move(view, x, y);
    Screenshot before;
    if (!eventually([&] {
          before = display.screenshot(view);
          return arrowBodyShown(view, before, x, y) == arrowBodySize();
        })) {
      return false;
    }
    display.clickHere(button);
    Screenshot lamp = before;
    bool turning = false;
    int toggles = 0;
    return eventually([&] {
      Screenshot now = display.screenshot(view);
      const int spokes = spokesChanged(view, before, now, column);
      if (spokes > 400) turning = true;
      if (turning && spokes <= 20) return true;
      if (lampToggled(view, lamp, now)) {
        ++toggles;
        lamp = std::move(now);
      }
      return toggles >= 2;
    });
  }

  // Title, start, a few turns of the wheels once the first drop has put a ball in each, a
  // store released, Space; then ended by a signal in the middle of play. Each step waits for
  // the game to have taken the one before.
  void playAndRecord() {
    GameProcess game(folder.path(), windowEnvironment(display, config()), ZOMP_PROGRAM,
                     {"--record", "game.zrp"});
    const GameView view = waitForTitle(game);
    ASSERT_FALSE(HasFailure()) << "the title is not shown";
    clickStart(game, view);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(eventually([&] {
      const Screenshot shot = display.screenshot(view);
      return ballIn(view, shot, 0, 0) && ballIn(view, shot, 1, 0) && ballIn(view, shot, 2, 0);
    })) << "no drop brings balls to the wheels";
    const int turns[][2] = {{1, 0}, {3, 1}, {1, 2}, {1, 0}, {3, 0}, {1, 1}, {3, 2}};
    for (const auto& [button, column] : turns) {
      ASSERT_TRUE(turn(view, column, button)) << "wheel " << column << " does not turn";
    }
    display.click(view, testing::leftStore.x, testing::leftStore.y);
    ASSERT_TRUE(beats(view, 1));
    display.key("space");
    ASSERT_TRUE(beats(view, 2));
    game.signal(SIGTERM);
    ASSERT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  }
};

// A game played in the window and recorded once for the suite, before its first test; each
// test finds the recording in its own folder as game.zrp.
class RecordedWindowGame : public WindowReplay {
 protected:
  static void SetUpTestSuite();

  void SetUp() override {
    WindowReplay::SetUp();
    if (IsSkipped()) return;
    ASSERT_FALSE(recording().empty()) << "the suite's game was not recorded";
    std::ofstream(folder.path() / "game.zrp", std::ios::binary) << recording();
  }

  static std::string& recording() {
    static std::string bytes;
    return bytes;
  }
};

// The suite's player: the fixture's own steps on a server and in a folder of its own.
class SuitePlayer final : public WindowReplay {
 public:
  // The recording, or nothing when no X server could be started or the game failed.
  std::string record() {
    if (!display.started()) return {};
    folder.copyGameData();
    writeBobsTable();
    playAndRecord();
    return HasFailure() ? std::string() : fileBytes(folder.path() / "game.zrp");
  }

 private:
  void TestBody() override {}
};

void RecordedWindowGame::SetUpTestSuite() {
  recording() = SuitePlayer().record();
}

TEST_F(RecordedWindowGame, TheScriptedMachineReplaysAWindowGameToItsLastStateAndScreen) {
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

TEST_F(RecordedWindowGame, TheWindowPlaysARecordingBackWithPauseSpeedAndStop) {
  const std::string ownTable = writeOtherTable();
  GameProcess game(folder.path(), windowEnvironment(display, config()), ZOMP_PROGRAM,
                   {"--replay", "game.zrp"});
  const std::optional<GameView> view = window();
  ASSERT_TRUE(view) << game.standardError();
  EXPECT_TRUE(eventually([&] { return title(*view).find("replay 1×") != std::string::npos; }))
      << title(*view);
  // Paused on the board, where the lamp would blink twice in the span.
  EXPECT_TRUE(eventually([&] { return litOutsideLogo(*view, display.screenshot(*view)) > 1000; }))
      << "the replay does not reach the board";
  display.key("space");
  EXPECT_TRUE(eventually([&] { return title(*view).find("paused") != std::string::npos; }));
  EXPECT_TRUE(settled(*view, 0, 0, 640, 480));
  const Screenshot paused = display.screenshot(*view);
  EXPECT_TRUE(stillFor(*view, paused, milliseconds(1200))) << "the paused replay goes on";
  display.key("space");
  // Halved down to a half and no further, then doubled up to eight times and no further.
  for (int i = 0; i < 3; ++i) display.key("minus");
  EXPECT_TRUE(eventually([&] { return title(*view).find("replay ½×") != std::string::npos; }))
      << title(*view);
  for (int i = 0; i < 6; ++i) display.key("plus");
  EXPECT_TRUE(eventually([&] { return title(*view).find("replay 8×") != std::string::npos; }))
      << title(*view);
  EXPECT_NE(title(*view).find("N next game, End to the end"), std::string::npos) << title(*view);
  EXPECT_TRUE(eventually([&] { return title(*view).find("finished") != std::string::npos; }))
      << title(*view);
  // The arrow stands where the recorded pointer last was (the last click, on the left
  // store's ball), not where the desktop's pointer is now.
  display.move(*view, 600, 20);
  EXPECT_TRUE(eventually([&] {
    const Screenshot shot = display.screenshot(*view);
    return arrowBodyShown(*view, shot, testing::leftStore.x, testing::leftStore.y) ==
               arrowBodySize() &&
           arrowBodyShown(*view, shot, 600, 20) < arrowBodySize() / 2;
  })) << "the recorded pointer is not shown";
  display.key("Escape");
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_EQ(tableOnDisk(), ownTable) << "the replay wrote the table";
}

// A session of two games, recorded by the scripted machine, the pointer at one place in each:
// N passes over the first game's forty seconds at once and plays the second at its pace, End
// passes to the end.
TEST_F(WindowReplay, NPassesToTheNextGameAndEndToTheEnd) {
  const ScriptResult recorded = runScript(
      "wait 1\nclick 1 " + point(startButton) + "\nmove 100 100\nwait 40\nkey 27\nwait 1\n" +
          "click 1 " + point(menuItem(1)) + "\nwait 1\nmove 500 400\nwait 60\n",
      "--record session.zrp");
  ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
  GameProcess game(folder.path(), windowEnvironment(display, config()), ZOMP_PROGRAM,
                   {"--replay", "session.zrp"});
  const std::optional<GameView> view = window();
  ASSERT_TRUE(view) << game.standardError();
  const auto pointerAt = [&](int x, int y) {
    return eventually(
        [&] { return arrowBodyShown(*view, display.screenshot(*view), x, y) == arrowBodySize(); });
  };
  EXPECT_TRUE(pointerAt(100, 100)) << "the first game does not show";
  display.key("n");
  EXPECT_TRUE(pointerAt(500, 400)) << "N does not pass to the second game";
  EXPECT_TRUE(eventually([&] { return title(*view).find("replay 1×") != std::string::npos; }))
      << title(*view);
  EXPECT_EQ(title(*view).find("finished"), std::string::npos) << "N passed the second game too";
  display.key("End");
  EXPECT_TRUE(eventually([&] { return title(*view).find("finished") != std::string::npos; }))
      << title(*view);
  display.key("Escape");
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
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
