// What the window game writes besides its window, met as pipes and arguments may meet it: a
// standard output whose reader has gone, and a recording that cannot be written. None of it
// needs a display: the game stops before its window would open.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/closed_output.h"
#include "support/file_bytes.h"
#include "support/game_process.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {
namespace fs = std::filesystem;

const std::map<std::string, std::string> noDisplay = {
    {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};

TEST(WindowOutput, AClosedStandardOutputEndsWithTwoAndLeavesNothingBehind) {
  TempDir folder;
  folder.copyGameData();
  ASSERT_EQ(runScript("wait 0.5\nclick 1 " + point(startButton) + "\nwait 2\n", "--record good.zrp")
                .exitCode,
            0);
  fs::create_directory("tmp");
  std::map<std::string, std::string> environment = noDisplay;
  environment["TMPDIR"] = (folder.path() / "tmp").string();
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    const char* recording;  // written however the run ended
  } cases[] = {
      {"play", {}, nullptr},
      {"a recorded session", {"--record", "new.zrp"}, "new.zrp"},
      {"a replay", {"--replay", "good.zrp"}, nullptr},
      {"the version", {"--version"}, nullptr},
      {"the help", {"--help"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = runWithClosedOutput(ZOMP_PROGRAM, c.arguments, environment);
    EXPECT_EQ(run.signal, 0) << "killed by SIGPIPE";
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("zomp: cannot write the standard output: Broken pipe\n"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_empty("tmp")) << "the replay's folder is left";
    if (c.recording) {
      EXPECT_EQ(fileBytes(c.recording).substr(0, 2), "\x1f\x8b");
    }
  }
}

TEST(WindowOutput, HelpNamesTheKeysThatPlayWithoutAMouseAndStartsNothing) {
  TempDir folder;
  GameProcess game(folder.path(), noDisplay, ZOMP_PROGRAM, {"--help"});
  EXPECT_EQ(game.waitForExit(std::chrono::seconds(10)), std::optional<int>(0));
  for (const char* line :
       {"Enter or Space starts", "A S D turn", "Q W E clockwise", "Z and C release",
        "1 to 4 choose, or the arrows and Enter", "any key goes back", "--replay FILE",
        "(½× to 8×), N passes to the next game, End to the end"}) {
    EXPECT_NE(game.standardOutput().find(line), std::string::npos) << line;
  }
  EXPECT_EQ(game.standardError(), "");
}

// Told before the window opens, so that nobody plays a session whose recording is lost.
TEST(WindowOutput, ARecordingThatCannotBeWrittenIsRefusedBeforeTheWindowOpens) {
  TempDir folder;
  folder.copyGameData();
  const std::string tableBefore = fileBytes("best.dta");
  const struct {
    std::string file;
    std::string message;
  } cases[] = {
      {"", "cannot write \"\": no file is named"},
      {".", "cannot write .: it is a directory"},
      {"/dev/null", "cannot write /dev/null: it is a device"},
      {"no/such/out.zrp", "cannot write no/such/out.zrp: the folder no/such does not exist"},
      {"best.dta", "cannot write best.dta: it is the game's high-score table"},
      {"./Zomp.DTA", "cannot write ./Zomp.DTA: it is the game's data file zomp.dta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    GameProcess game(folder.path(), noDisplay, ZOMP_PROGRAM, {"--record", c.file});
    EXPECT_EQ(game.waitForExit(std::chrono::seconds(10)), std::optional<int>(2));
    EXPECT_EQ(game.standardError(), "zomp: " + c.message + "\n");
    EXPECT_EQ(game.standardOutput(), "") << "the game started";
  }
  EXPECT_EQ(fileBytes("best.dta"), tableBefore);
}

// A session that ends well but whose recording cannot be written at its end: here the missing
// file's message, Enter (the end of input), and a file-size limit of nothing.
TEST(WindowOutput, ARecordingLostAtTheEndMakesTheExitCodeTwo) {
  TempDir folder;
  folder.copyGameData();
  fs::remove("quit.dta");
  const std::string command = std::string("DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER= sh -c ") +
                              "'ulimit -f 0; exec \"$0\" --record out.zrp' '" + ZOMP_PROGRAM +
                              "' < /dev/null 2>&1 > /dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string err;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) err.append(buffer, n);
  const int status = ::pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2) << err;
  EXPECT_NE(err.find("zomp: the recording was not written: cannot write out.zrp: "),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("File too large"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists("out.zrp"));
}

}  // namespace
}  // namespace zomp::testing
