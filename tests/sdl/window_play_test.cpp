// The game played in its window on a virtual X server, as a player would: pointer, keys,
// screenshots, signals.
#include <gtest/gtest.h>
#include <signal.h>

#include "support/window_fixture.h"

namespace zomp::testing {
namespace {

TEST_F(WindowPlay, StartThenEscAndQuitFromTheMenuWritesTheTableAndEndsWithZero) {
  writeTable(true);
  GameProcess game(folder.path(), windowEnvironment(display, config()));
  const GameView view = startAndPlay(game);
  if (HasFailure()) return;
  openMenuAndQuit(view);

  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_TRUE(tableWritten());
  EXPECT_EQ(tableOnDisk(), tableText);
}

TEST_F(WindowPlay, ANameTypedAtTheKeyboardGoesIntoTheTable) {
  writeTable(false);  // quitting with 0 points takes place 1
  GameProcess game(folder.path(), windowEnvironment(display, config()));
  const GameView view = startAndPlay(game);
  if (HasFailure()) return;
  const Screenshot board = display.screenshot(view);
  openMenuAndQuit(view);
  ASSERT_TRUE(changedFrom(view, board, topTenLeft, topTenTop, topTenRight, topTenBottom, 10'000))
      << "the name entry does not open";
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
  GameProcess game(folder.path(), windowEnvironment(display, config()));
  startAndPlay(game);
  if (HasFailure()) return;

  game.signal(SIGTERM);
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_TRUE(tableWritten());
  EXPECT_EQ(tableOnDisk(), tableText);
}

TEST_F(WindowPlay, TerminationOnTheTitleEndsWithZeroAndLeavesTheTable) {
  writeTable(true);
  GameProcess game(folder.path(), windowEnvironment(display, config()));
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

// Two windows on one folder would each save the table they read at their start: a name typed
// in one was lost when the other quit. The second copy says so and ends with 1, until the
// first has ended, or been killed.
TEST_F(WindowPlay, ASecondCopyInTheSameFolderIsRefusedUntilTheFirstEndsOrIsKilled) {
  writeTable(true);
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal);
    GameProcess game(folder.path(), windowEnvironment(display, config()));
    startAndPlay(game);
    if (HasFailure()) return;
    {
      GameProcess second(folder.path(), noDisplay());
      EXPECT_EQ(second.waitForExit(exitLimit), std::optional<int>(1));
      EXPECT_EQ(second.standardOutput(),
                "Сортировщик ZOMP :\nИгра уже идёт в этом каталоге\nPress enter\n");
    }
    EXPECT_TRUE(game.running());
    game.signal(signal);
    game.waitForExit(exitLimit);
    // The next copy goes on to start its graphics, which need a display.
    GameProcess next(folder.path(), noDisplay());
    EXPECT_EQ(next.waitForExit(exitLimit), std::optional<int>(1));
    EXPECT_EQ(next.standardOutput(), "Сортировщик ZOMP :\n");
  }
}

}  // namespace
}  // namespace zomp::testing
