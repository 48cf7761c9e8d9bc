// Whole runs on the scripted machine: a lost game, name entry, top ten, help and quit, and
// the table carried from one run to the next in "best.dta".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "screens/screen_fixture.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp {

using testing::menuItem;
using testing::point;
using testing::startButton;
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;

std::string emptyPlaces(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) text += "\r\n0\r\n";
  return text;
}

// Each of the name's characters in black at the place's row of the top ten.
::testing::AssertionResult nameShown(const testing::ScreenDump& dump, int place,
                                     const std::string& name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    auto shown = testing::glyphAt(dump, 231 + 8 * static_cast<int>(i), 153 + 23 * (place - 1),
                                  static_cast<std::uint8_t>(name[i]), 0);
    if (!shown) return shown;
  }
  return ::testing::AssertionSuccess();
}

// The title's start button, then play until the program asks for something.
const std::string startPlay = "\nwait 0.5\nclick 1 " + point(startButton) + "\nwait 0.5\n";

TEST(ScreensWholeRun, EveryScreenOnTheWayAndTheTableKeptBetweenRuns) {
  testing::TempDir dir;
  dir.copyGameData();
  fs::remove("best.dta");  // the first run finds no table
  fixtures::writePicture(topTenPicture, [](int, int) { return std::uint8_t{7}; });

  // Untouched, the queues fill up and the game is lost; Ann takes place 1 with 0 points.
  // Top ten and help end their games without offering the score; quitting offers it, and Bob
  // takes place 1 on the tie.
  auto run = testing::runScript(std::string(startPlay) + R"(
wait 90
dump lose.dump
key 32
wait 0.5
type Ann
key 13
wait 0.5
key 27
wait 0.2
click 1 )" + point(menuItem(2)) +
                                R"(
wait 0.3
dump topten.dump
key 32
wait 0.5
key 27
wait 0.2
click 1 )" + point(menuItem(3)) +
                                R"(
wait 0.3
click 2 600 400
wait 0.5
key 27
wait 0.2
click 1 )" + point(menuItem(4)) +
                                R"(
wait 0.5
type Bob
key 13
wait 0.5
)");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("ended with exit code 0"), std::string::npos) << run.err;
  const auto lose = testing::readDump("lose.dump");
  EXPECT_EQ(lose.at(125, 100), 0);
  EXPECT_EQ(lose.at(126, 100), 6);
  EXPECT_TRUE(nameShown(testing::readDump("topten.dump"), 1, "Ann"));
  EXPECT_EQ(fileBytes("best.dta"), "Bob\r\n0\r\nAnn\r\n0\r\n" + emptyPlaces(8));

  // The next run starts with that table and pushes it down once more.
  run = testing::runScript(std::string(startPlay) + R"(
key 27
wait 0.2
click 1 )" + point(menuItem(2)) +
                           R"(
wait 0.3
dump topten.dump
key 32
wait 0.5
key 27
wait 0.2
click 1 )" + point(menuItem(4)) +
                           R"(
wait 0.5
key 13
wait 0.5
)");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.err.find("ended with exit code 0"), std::string::npos) << run.err;
  const auto topTen = testing::readDump("topten.dump");
  EXPECT_TRUE(nameShown(topTen, 1, "Bob"));
  EXPECT_TRUE(nameShown(topTen, 2, "Ann"));
  EXPECT_EQ(fileBytes("best.dta"), "\r\n0\r\nBob\r\n0\r\nAnn\r\n0\r\n" + emptyPlaces(7));
}

TEST(ScreensWholeRun, ANameIsOnTheDiskAsSoonAsItIsEnteredAndItsSessionReplays) {
  testing::TempDir dir;
  dir.copyGameData();
  fs::remove("best.dta");
  fixtures::writePicture(topTenPicture, [](int, int) { return std::uint8_t{7}; });

  // A lost game and Ann's name, then the run ends without a quit: the program is stopped as
  // a killed window or a closed page would stop it, with no save of its own on the way out.
  const std::string lostAndNamed = std::string(startPlay) + R"(
wait 90
key 32
wait 0.5
type Ann
key 13
wait 0.5
)";
  auto run = testing::runScript(lostAndNamed, "--record session.zrp");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("the script ended"), std::string::npos) << run.err;
  const std::string named = "Ann\r\n0\r\n" + emptyPlaces(9);
  EXPECT_EQ(fileBytes("best.dta"), named);

  // The save asks the machine nothing: the session replays question for question, and the
  // replayed save stays in the replay's own folder.
  const std::string since = "Zed\r\n7\r\n" + emptyPlaces(9);
  fixtures::writeBytes("best.dta", {since.begin(), since.end()});
  run = testing::runScript("", "--replay session.zrp");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("the replay matches its recording"), std::string::npos) << run.err;
  EXPECT_EQ(fileBytes("best.dta"), since);
}

TEST(ScreensWholeRun, AHighScoreFileThatCannotBeReadStopsPlayBeforeItBegins) {
  testing::TempDir dir;
  dir.copyGameData();
  fs::remove("best.dta");
  fs::create_directory("best.dta");
  const auto run = testing::runScript(std::string(startPlay) + "wait 1\n");
  EXPECT_EQ(run.exitCode, 5);
  EXPECT_NE(run.err.find("Runtime error 005"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_directory("best.dta"));
}

}  // namespace
}  // namespace zomp
