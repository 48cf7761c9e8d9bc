// zomp-script.exe saving the table under wine as the Linux game saves it: a save over the
// table before it, twice, a table marked read-only, a write that fails on the way, and Ctrl+C
// during play. Each run checks the exit code and the message, the table
// byte for byte, and that nothing is left beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "faults/game_folder.h"
#include "frame/game_files.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"
#include "wine_run.h"

namespace zomp::windows {

using testing::point;
using testing::startButton;
namespace {
namespace fs = std::filesystem;
using faults::quitScript;
using faults::tableWithLast;
using faults::writeBytes;
using testing::fileBytes;

// The folder's entries besides the game's own files and what a run writes for the test. The
// Linux save tests' GameFolder::leftovers knows its own files by the names it copied; here the
// unpacked zip's are known by their kinds, and the English set by its folder.
std::set<std::string> leftovers() {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    const bool own = entry.path().extension() == ".dta" || entry.path().extension() == ".exe" ||
                     entry.path().extension() == ".dll" || entry.path().extension() == ".txt";
    const bool englishSet = name == englishFolder && entry.is_directory();
    if (!own && !englishSet && name != "run.script" && name != "run.out" && name != "run.err") {
      names.insert(name);
    }
  }
  return names;
}

class WindowsSaves : public ::testing::Test {
 protected:
  testing::TempDir dir;
  void SetUp() override { copyWindowsGame(dir.path()); }
};

TEST_F(WindowsSaves, EverySaveReplacesTheTableBeforeIt) {
  writeBytes("best.dta", tableWithLast("Old"));
  for (const std::string name : {"First", "Second"}) {
    SCOPED_TRACE(name);
    const RunEnd end = runScript(Program::windows, quitScript(name));
    EXPECT_EQ(end.exitCode, 0) << end.err;
    EXPECT_EQ(fileBytes("best.dta"), tableWithLast(name));  // CR LF, as written on Linux
    EXPECT_EQ(leftovers(), std::set<std::string>{});
  }
}

TEST_F(WindowsSaves, AFaultStopsTheSaveWithTheLinuxErrorAndKeepsTheOldTableWhole) {
  const std::string oldTable = tableWithLast("Old");
  constexpr auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  RunOptions limited;
  limited.fileSizeLimit = 40;  // shorter than any table: the write fails half-way
  const struct {
    const char* what;
    bool readOnly;
    RunOptions options;
    int code;
    std::string message;  // as the Linux game says it (tests/faults)
  } faults[] = {
      {"a table marked read-only",
       true,
       {},
       5,
       "Runtime error 005 at opening best.dta: access denied\n"},
      {"a write that fails on the way", false, limited, 101,
       "Runtime error 101 at closing best.dta: disk write error\n"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.what);
    writeBytes("best.dta", oldTable);
    // Wine marks a file read-only when nobody may write it, as Windows' file properties do.
    if (fault.readOnly) fs::permissions("best.dta", readOnly);
    const RunEnd end = runScript(Program::windows, quitScript("New"), fault.options);
    EXPECT_EQ(end.exitCode, fault.code) << end.err;
    EXPECT_EQ(end.err.substr(0, end.err.find('\n') + 1), fault.message) << end.err;
    EXPECT_EQ(fileBytes("best.dta"), oldTable);
    EXPECT_EQ(leftovers(), std::set<std::string>{});
    fs::permissions("best.dta", fs::perms::owner_write, fs::perm_options::add);
    fs::remove("best.dta");
  }
}

TEST_F(WindowsSaves, CtrlCDuringPlayEndsWith130AndSavesTheTableAsTheNativeGameDoes) {
  // A table of three places is written back with all ten: the save is seen.
  const std::string shortTable = "A\r\n9\r\nB\r\n8\r\nC\r\n7\r\n";
  std::string script =
      "wait 0.5\nclick 1 " + point(startButton) + "\nwait 0.5\nstate playing.json\n";
  for (int hour = 0; hour < 500; ++hour) script += "wait 3600\n";
  std::string saved[2];
  for (const Program program : {Program::windows, Program::native}) {
    SCOPED_TRACE(program == Program::windows ? "zomp-script.exe" : "zomp-script");
    fs::remove("playing.json");
    writeBytes("best.dta", shortTable);
    RunOptions interrupted;
    interrupted.signalWhenFileAppears = "playing.json";
    const RunEnd end = runScript(program, script, interrupted);
    EXPECT_EQ(end.exitCode, 130) << end.err;
    EXPECT_NE(end.err.find("zomp-script: stopped by signal 2"), std::string::npos) << end.err;
    saved[program == Program::windows ? 0 : 1] = fileBytes("best.dta");
    EXPECT_NE(saved[program == Program::windows ? 0 : 1], shortTable);
  }
  EXPECT_EQ(saved[0], saved[1]);
}

}  // namespace
}  // namespace zomp::windows
