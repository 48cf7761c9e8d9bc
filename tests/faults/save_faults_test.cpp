// The whole game saving its table under faults, as a player would meet them: a file-size
// limit, a write-protected table, a read-only folder, a symbolic link, a leftover temporary
// file, failing system calls, and pipes or devices in a data file's place. Each run checks the
// exit code and the message, that the old table is unchanged byte for byte or the new one is
// whole, and that nothing is left beside it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "faults/game_folder.h"
#include "faults/save_summary.h"
#include "support/file_bytes.h"
#include "support/planted_temporary.h"
#include "support/screen_places.h"

namespace zomp::faults {
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;

const std::string oldTable = tableWithLast("Old");
const std::string newTable = tableWithLast("New");
const std::string savesNew = quitScript("New");

constexpr const char* endedWell = "zomp-script: the program ended with exit code 0";

struct Fault {
  const char* what;
  RunOptions options;
  int code;
  std::string message;  // the first line on standard error
};

// A run in which strace fails one system call, on the file named if one is.
RunOptions failing(const std::string& injection, const std::string& file = "") {
  RunOptions options;
  options.strace = {"-f", "-qq", "-o", "/dev/null", "-e", "inject=" + injection};
  if (!file.empty()) options.strace.insert(options.strace.end(), {"-P", file});
  return options;
}

void expectStoppedWithOldTable(const GameFolder& game, const Fault& fault) {
  SCOPED_TRACE(fault.what);
  countFault();
  const RunEnd end = game.run(savesNew, fault.options);
  EXPECT_EQ(end.signal, 0) << "ended by a signal";
  EXPECT_EQ(end.exitCode, fault.code) << end.err;
  EXPECT_EQ(end.firstLine(), fault.message);
  EXPECT_EQ(fileBytes("best.dta"), oldTable);
  EXPECT_EQ(game.leftovers(), std::set<std::string>{});
}

TEST(SaveFaults, AFailedWriteStopsWithItsErrorAndKeepsTheOldTable) {
  GameFolder game;
  writeBytes("best.dta", oldTable);
  // The file-size limit of `ulimit -f`: the write fails with EFBIG, the program is not killed.
  RunOptions limited;
  limited.fileSizeLimit = 40;
  expectStoppedWithOldTable(game, {"a file-size limit", limited, 101,
                                   "Runtime error 101 at closing best.dta: disk write error\n"});
  if (!haveStrace())
    GTEST_SKIP() << "strace is missing (scripts/install-deps test) or may not trace here";
  // One failing call at each step of the save; the load's calls are left alone.
  const Fault injected[] = {
      {"the temporary file cannot be made: disk full",
       game.failingCall(savesNew, "openat", "O_EXCL", "ENOSPC"), 101,
       "Runtime error 101 at creating best.dta.zomp-XXXXXX.tmp: disk write error\n"},
      {"the table refuses the check for writing (its second open, after the load)",
       failing("openat:error=EACCES:when=2", "best.dta"), 5,
       "Runtime error 005 at opening best.dta: access denied\n"},
      {"the bytes cannot reach the disk", failing("fsync:error=EIO"), 101,
       "Runtime error 101 at closing best.dta: disk write error\n"},
      {"the new table cannot take the old one's name", failing("rename:error=EIO"), 101,
       "Runtime error 101 at renaming best.dta.zomp-XXXXXX.tmp to best.dta: disk write error\n"},
      {"the disk turned read-only", failing("rename:error=EROFS"), 5,
       "Runtime error 005 at renaming best.dta.zomp-XXXXXX.tmp to best.dta: access denied\n"},
  };
  for (const auto& fault : injected) expectStoppedWithOldTable(game, fault);
}

TEST(SaveFaults, PermissionsHoldAsForARewriteInPlace) {
  constexpr auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  constexpr auto readWrite = readOnly | fs::perms::owner_write;
  RunOptions ordinary;
  ordinary.ordinaryUser = true;
  {
    SCOPED_TRACE("a write-protected table in a writable folder");
    GameFolder game;
    writeBytes("best.dta", oldTable);
    fs::permissions("best.dta", readOnly);
    expectStoppedWithOldTable(
        game, {"0444", ordinary, 5, "Runtime error 005 at opening best.dta: access denied\n"});
    EXPECT_EQ(fs::status("best.dta").permissions(), readOnly);
  }
  {
    SCOPED_TRACE("a writable table in a read-only folder is rewritten in place");
    GameFolder game;
    writeBytes("best.dta", oldTable);
    fs::permissions("best.dta", readWrite);
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
    countFault();
    const RunEnd end = game.run(savesNew, ordinary);
    fs::permissions(".", fs::perms::owner_all);
    EXPECT_EQ(end.exitCode, 0) << end.err;
    EXPECT_NE(end.err.find(endedWell), std::string::npos) << end.err;
    EXPECT_EQ(fileBytes("best.dta"), newTable);
    EXPECT_EQ(fs::status("best.dta").permissions(), readWrite);
    EXPECT_EQ(game.leftovers(), std::set<std::string>{});
  }
}

TEST(SaveFaults, ALinkStaysAndALeftoverTemporaryGoes) {
  {
    SCOPED_TRACE("best.dta is a symbolic link");
    GameFolder game;
    fs::create_directory("tables");
    writeBytes("tables/mine.dta", oldTable);
    fs::remove("best.dta");
    fs::create_symlink("tables/mine.dta", "best.dta");
    countFault();
    const RunEnd end = game.run(savesNew);
    EXPECT_EQ(end.exitCode, 0) << end.err;
    EXPECT_TRUE(fs::is_symlink("best.dta"));
    EXPECT_EQ(fileBytes("tables/mine.dta"), newTable);
    EXPECT_EQ(game.leftovers(), std::set<std::string>{"tables"});
    EXPECT_EQ(game.leftovers("tables"), std::set<std::string>{"mine.dta"});
  }
  {
    SCOPED_TRACE("a save that was killed left its temporary file");
    GameFolder game;
    writeBytes("best.dta", oldTable);
    writeBytes(testing::plantedTemporary("best.dta"), "A\r\n9\r\nB\r");
    countFault();
    const RunEnd end = game.run(savesNew);
    EXPECT_EQ(end.exitCode, 0) << end.err;
    EXPECT_EQ(fileBytes("best.dta"), newTable);
    EXPECT_EQ(game.leftovers(), std::set<std::string>{});
  }
}

TEST(SaveFaults, APipeOrADeviceAsADataFileStopsAtOnceInsteadOfHanging) {
  struct Case {
    const char* what;
    const char* file;
    bool pipe;  // otherwise a link to /dev/zero
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"the table as a named pipe", "best.dta", true, savesNew,
       "Runtime error 005 at opening best.dta (a named pipe): access denied\n"},
      {"the table as a link to a device", "best.dta", false, savesNew,
       "Runtime error 005 at opening best.dta (a device): access denied\n"},
      {"the head as a named pipe, at a click on it", "head.dta", true,
       "wait 0.5\nclick 1 " + testing::point(testing::head) + "\nwait 0.5\n",
       "Runtime error 005 at opening head.dta (a named pipe): access denied\n"},
  };
  // Recording, as the window does by default, reads every data file for its digest first;
  // that read must not wait on a pipe either.
  for (const bool recording : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (recording ? ", recording" : ""));
      GameFolder game;
      writeBytes("best.dta", oldTable);
      fs::remove(c.file);
      if (c.pipe) {
        ASSERT_EQ(::mkfifo(c.file, 0644), 0);
      } else {
        fs::create_symlink("/dev/zero", c.file);
      }
      countFault();
      RunOptions options;
      if (recording) options.arguments = {"--record", "game.zrp"};
      const RunEnd end = game.run(c.script, options);
      EXPECT_EQ(end.signal, 0) << "killed: the game hung";
      EXPECT_EQ(end.exitCode, 5) << end.err;
      EXPECT_EQ(end.firstLine(), c.message);
      EXPECT_EQ(fs::symlink_status(c.file).type(),
                c.pipe ? fs::file_type::fifo : fs::file_type::symlink);
      std::set<std::string> left = game.leftovers();
      left.erase("game.zrp");
      EXPECT_EQ(left, std::set<std::string>{});
    }
}

}  // namespace
}  // namespace zomp::faults
