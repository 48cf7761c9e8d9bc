// What zomp-script writes, met as a player's files, pipes and arguments may meet it: a standard
// output whose reader has gone, a named pipe where a shot is to go, a recording that cannot be
// written, and names that lead to the game's own files or to the script itself.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "support/closed_output.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp {

using testing::point;
using testing::startButton;
namespace {

namespace fs = std::filesystem;
using testing::fileBytes;
using testing::runScript;

// Gives each test its own copy of the game's data, since the tests link, delete and try to
// overwrite those files. Relative names in the tests refer to that temporary folder.
class OutputFiles : public ::testing::Test {
 protected:
  void SetUp() override { dir.copyGameData(); }
  // Every picture and the table, as they are now.
  std::map<std::string, std::string> gameFiles() const {
    // Only names ending in lower-case .dta directly in the folder are collected, so links without
    // that ending and the contents of subfolders stay out.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(".")) {
      if (entry.path().extension() == ".dta") files[entry.path().filename()] = fileBytes(entry);
    }
    return files;
  }
  testing::TempDir dir;
};

TEST_F(OutputFiles, AClosedStandardOutputEndsTheRunWithTwoAndLeavesNothingBehind) {
  std::ofstream("title.script") << "wait 1\n";
  // Makes the recording that the replay cases below read, so the test stops here if it cannot be
  // made.
  ASSERT_EQ(runScript("wait 0.5\nclick 1 " + point(startButton) + "\nwait 2\n", "--record good.zrp")
                .exitCode,
            0);
  fs::create_directory("tmp");
  // Points temporary files at an empty folder of the test's own, where anything a replay leaves
  // behind can be seen.
  const std::map<std::string, std::string> environment = {
      {"TMPDIR", (dir.path() / "tmp").string()}};
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    const char* recording;  // written however the run ended
  } cases[] = {
      {"a script", {"title.script"}, nullptr},
      {"a recorded script", {"--record", "new.zrp", "title.script"}, "new.zrp"},
      {"a replay", {"--replay", "good.zrp"}, nullptr},
      {"a replay and a script", {"--replay", "good.zrp", "title.script"}, nullptr},
      {"the version", {"--version"}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto run = testing::runWithClosedOutput(ZOMP_SCRIPT, c.arguments, environment);
    // Writing to a pipe without a reader raises SIGPIPE, which kills a process by default. The run
    // has to survive that, report the failed write and exit with 2 by itself.
    EXPECT_EQ(run.signal, 0) << "killed by SIGPIPE";
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("zomp-script: cannot write the standard output: Broken pipe\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("matches"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_empty("tmp")) << "the replay's folder is left";
    if (c.recording) {
      // These two bytes open a gzip file: the recording has to be written even though the run
      // failed.
      EXPECT_EQ(fileBytes(c.recording).substr(0, 2), "\x1f\x8b");
    }
  }
}

// The script's files are written as every kept file is, so a named pipe at a file's name is
// replaced unopened, never waited on; a run stopped by `timeout` fails the test, not the suite.
TEST_F(OutputFiles, ShotDumpAndStateReplaceAPipeAtTheirNameAndSayWhyTheyCannotWrite) {
  const auto bounded = [](const std::string& command) {
    std::ofstream("run.script") << "wait 0.2\n" << command << "\n";
    const std::string line =
        std::string("timeout 60 '") + ZOMP_SCRIPT + "' run.script > run.out 2> run.err";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  for (const char* command : {"shot", "dump", "state"}) {
    SCOPED_TRACE(command);
    // Nobody reads this pipe, so a program that opened it for writing in the ordinary way would
    // block until the timeout.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    ASSERT_EQ(bounded(std::string(command) + " pipe"), 0) << fileBytes("run.err");
    EXPECT_TRUE(fs::is_regular_file("pipe"));
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(fs::exists("pipe.tmp"));
    if (command == std::string("shot")) {
      // A whole PNG: its signature, the header of a 640 x 480 picture, and its end chunk.
      const std::string png = fileBytes("pipe");
      // Keeps the fixed offsets below within the data, since substr throws when it starts past the
      // end.
      ASSERT_GT(png.size(), 100u);
      EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
      // The chunk type follows the 8-byte signature and a 4-byte length, hence offset 12. Width
      // and height are big-endian: 0x0280 is 640 and 0x01e0 is 480. The explicit length 12 is
      // needed because the literal contains zero bytes.
      EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\x02\x80\0\0\x01\xe0", 12));
      // The closing chunk is empty: 4 bytes of length, 4 of type and 4 of checksum. Its type
      // therefore starts 8 bytes before the end.
      EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    } else if (command == std::string("dump")) {
      EXPECT_EQ(testing::readDump("pipe").pixels.size(), 640u * 480u);
    } else {
      EXPECT_EQ(testing::readState("pipe")["clock"], "12:00:00.20");
    }
    // The next command needs the name free again, as mkfifo fails on an existing file.
    fs::remove("pipe");
  }

  fs::create_directory("folder");
  const struct {
    std::string command;
    // Only a part of the message, looked for anywhere in the error output.
    std::string why;
  } failures[] = {
      {"shot no/such/board.png", "No such file or directory"},
      {"dump folder", "Is a directory"},
      {"state /dev/null", "(a device): Permission denied"},
  };
  for (const auto& [command, why] : failures) {
    SCOPED_TRACE(command);
    EXPECT_EQ(bounded(command), 2);
    const std::string err = fileBytes("run.err");
    // Everything after the first space is the file's name, so "dump folder" gives "folder".
    const std::string file = command.substr(command.find(' ') + 1);
    // Searching backwards from position 0 can only match at the start, so this tests that the
    // output begins with the message.
    EXPECT_EQ(err.rfind("zomp-script: script line 2: cannot write " + file + ": ", 0), 0) << err;
    EXPECT_NE(err.find(why), std::string::npos) << err;
  }
  EXPECT_TRUE(fs::is_directory("folder"));
}

// Told before the game starts, so that nobody plays a session whose recording is lost.
TEST_F(OutputFiles, ARecordingThatCannotBeWrittenIsRefusedBeforeTheGameStarts) {
  fs::create_directory("folder");
  std::ofstream("a-file") << "x";
  // The link's own name shows nothing of a device, so the refusal has to come from what it leads
  // to.
  fs::create_symlink("/dev/null", "null-link");
  const struct {
    std::string file;
    // The whole message after the program's prefix, compared exactly.
    std::string message;
  } cases[] = {
      {"", "cannot write \"\": no file is named"},
      {".", "cannot write .: it is a directory"},
      {"folder", "cannot write folder: it is a directory"},
      {"/dev/null", "cannot write /dev/null: it is a device"},
      {"null-link", "cannot write null-link: it is a device"},
      {"no/such/out.zrp", "cannot write no/such/out.zrp: the folder no/such does not exist"},
      {"a-file/out.zrp", "cannot write a-file/out.zrp: a-file is no folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The quotes let the empty name in the first case reach the program as an argument of its own
    // instead of vanishing in the shell.
    const auto result = runScript("wait 1\n", "--record '" + c.file + "'");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "zomp-script: " + c.message + "\n");
    EXPECT_EQ(result.out, "") << "the game started";
  }
  // The refusals must also leave the things standing in the way untouched.
  EXPECT_TRUE(fs::is_directory("folder"));
  EXPECT_EQ(fileBytes("a-file"), "x");
}

// Reaches the protected files by plain name, other letter case, a detour through folders, a
// symbolic link and a hard link, both as the recording and as the target of a script command. Each
// has to be refused before the first script line runs.
TEST_F(OutputFiles, NothingTheRunWritesReplacesTheGamesOwnFilesOrItsScript) {
  fs::create_directory("sub");
  fs::create_symlink("best.dta", "table-link");
  // A hard link is a second name for the same file, so comparing paths, even resolved ones, would
  // not find it; the file's identity has to be compared.
  fs::create_hard_link("menu.dta", "sub/hard");
  // The folder's own name allows a path that leaves the folder and comes back into it.
  const std::string here = dir.path().filename().string();
  const std::string table = "it is the game's high-score table";
  const struct {
    std::string arguments;
    std::string command;  // a script line after "wait 1"
    std::string message;  // after "zomp-script: "
  } cases[] = {
      {"--record best.dta", "", "cannot write best.dta: " + table},
      {"--record ZOMP.DTA", "", "cannot write ZOMP.DTA: it is the game's data file zomp.dta"},
      {"--record ../" + here + "/Best.dta", "", "cannot write ../" + here + "/Best.dta: " + table},
      {"--record sub/../lose.dta", "",
       "cannot write sub/../lose.dta: it is the game's data file lose.dta"},
      {"--record table-link", "", "cannot write table-link: " + table},
      {"--record sub/hard", "", "cannot write sub/hard: it is the game's data file menu.dta"},
      {"--record run.script", "", "cannot write run.script: it is the script being run"},
      {"", "shot best.dta", "script line 2: cannot write best.dta: " + table + ": shot best.dta"},
      {"", "dump ./Kol_30.dta",
       "script line 2: cannot write ./Kol_30.dta: it is the game's data file kol_30.dta: "
       "dump ./Kol_30.dta"},
      {"", "state table-link",
       "script line 2: cannot write table-link: " + table + ": state table-link"},
      {"", "shot run.script",
       "script line 2: cannot write run.script: it is the script being run: shot run.script"},
      {"--record out.zrp", "dump sub/hard",
       "script line 2: cannot write sub/hard: it is the game's data file menu.dta: dump "
       "sub/hard"},
  };
  // Taken once, before any case, so a change made by one case also shows in those after it.
  const auto before = gameFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments + " / " + c.command);
    // Cases that test only the recording have an empty command, which leaves a blank second line
    // in the script.
    const std::string script = "wait 1\n" + c.command + "\n";
    const auto result = runScript(script, c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "zomp-script: " + c.message + "\n");
    EXPECT_EQ(result.out, "") << "the game started";
    EXPECT_EQ(fileBytes("run.script"), script);
    // Comparing inside EXPECT_TRUE keeps the contents of whole data files out of a failure
    // message.
    EXPECT_TRUE(gameFiles() == before) << "a file of the game was replaced";
    // In the last case the recording's name is acceptable but the script's dump is not, and the
    // refusal must come before a recording is created.
    EXPECT_FALSE(fs::exists("out.zrp"));
  }

  // A table that is not there yet is the table all the same.
  fs::remove("best.dta");
  // With the table deleted there is no file to compare with, so the name alone, in whatever letter
  // case, has to be recognised.
  const auto result = runScript("wait 1\nstate BEST.DTA\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find(table), std::string::npos) << result.err;
  // Both spellings are checked, because on a file system that tells letter case apart they are
  // different files.
  EXPECT_FALSE(fs::exists("BEST.DTA"));
  EXPECT_FALSE(fs::exists("best.dta"));
}

}  // namespace
}  // namespace zomp
