// A recording kept as a player would meet its faults: a full disk or a failing call at each
// step of the write, a file-size limit, links and pipes planted at its name or at its
// temporary's. The old recording stays whole or the new one is there, nothing outside the
// folder is touched, no temporary file is left and the game never hangs.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "faults/game_folder.h"
#include "faults/save_summary.h"
#include "support/file_bytes.h"
#include "support/planted_temporary.h"

namespace zomp::faults {
namespace {
namespace fs = std::filesystem;
using testing::fileBytes;

// The title for a second: no game, so no table is saved, and every write is the recording's.
const std::string titleOnly = "wait 1\n";
const std::string oldRecording = "an old recording, whatever it holds";
// Something planted at a name of the kind the recording's temporary file has.
const std::string planted = testing::plantedTemporary("out.zrp");

RunOptions recording(RunOptions options = {}) {
  options.arguments = {"--record", "out.zrp"};
  return options;
}

// strace fails the calls on `file` of the folder: by the name given (an open) or by the whole
// path of a descriptor (a write).
RunOptions failing(const GameFolder& game, const std::string& injection, const std::string& file) {
  RunOptions options;
  options.strace = {"-f", "-qq", "-o", "/dev/null", "-e", "inject=" + injection};
  if (!file.empty()) {
    options.strace.insert(options.strace.end(), {"-P", file, "-P", (game.path() / file).string()});
  }
  return recording(options);
}

TEST(KeptFileFaults, AFailedWriteKeepsTheOldRecordingAndSaysWhy) {
  struct Fault {
    const char* what;
    std::function<RunOptions(const GameFolder&)> options;
    std::string message;
  };
  std::vector<Fault> faults = {{"a file-size limit",
                                [](const GameFolder&) {
                                  RunOptions options = recording();
                                  options.fileSizeLimit = 40;
                                  return options;
                                },
                                "zomp-script: cannot write out.zrp: writing "
                                "out.zrp.zomp-XXXXXX.tmp: File too large"}};
  // A call on the temporary file, whose name differs from run to run, is found by its kind.
  const auto onTemporary = [](std::string syscall, std::string marker, std::string error) {
    return [=](const GameFolder& game) {
      return game.failingCall(titleOnly, syscall, marker, error, recording());
    };
  };
  if (haveStrace()) {
    faults.insert(
        faults.end(),
        {{"the temporary file cannot be made: disk full", onTemporary("openat", "O_EXCL", "ENOSPC"),
          "zomp-script: cannot write out.zrp: creating out.zrp.zomp-XXXXXX.tmp: No space left on "
          "device"},
         {"the disk fills during the write", onTemporary("write", ".zomp-", "ENOSPC"),
          "zomp-script: cannot write out.zrp: writing out.zrp.zomp-XXXXXX.tmp: No space left on "
          "device"},
         {"the bytes cannot reach the disk",
          [](const GameFolder& game) { return failing(game, "fsync:error=EIO", ""); },
          "zomp-script: cannot write out.zrp: writing out.zrp.zomp-XXXXXX.tmp: Input/output "
          "error"},
         {"the new recording cannot take the old one's name",
          [](const GameFolder& game) { return failing(game, "rename:error=EROFS", ""); },
          "zomp-script: cannot write out.zrp: renaming out.zrp.zomp-XXXXXX.tmp to out.zrp: "
          "Read-only file system"}});
  }
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    GameFolder game;
    writeBytes("out.zrp", oldRecording);
    const RunOptions options = fault.options(game);
    countFault();
    const RunEnd end = game.run(titleOnly, options);
    EXPECT_EQ(end.signal, 0);
    EXPECT_EQ(end.exitCode, 2) << "a session whose recording is lost is no success: " << end.err;
    EXPECT_EQ(end.firstLine(), fault.message + "\n") << end.err;
    EXPECT_EQ(fileBytes("out.zrp"), oldRecording);
    EXPECT_EQ(game.leftovers(), std::set<std::string>{"out.zrp"});
  }
}

TEST(KeptFileFaults, PlantedLinksAndPipesNeitherRedirectNorHoldUpARecording) {
  struct Case {
    const char* what;
    void (*plant)();
    bool written;         // out.zrp holds the new recording afterwards
    std::string message;  // the first line on standard error, when not written
    std::set<std::string> left;
  };
  const Case cases[] = {
      {"a symbolic link at a temporary's name",
       [] { fs::create_symlink("outside/victim", planted); },
       true,
       "",
       {"out.zrp", "outside", planted}},
      {"a hard link at a temporary's name",
       [] { fs::create_hard_link("outside/victim", planted); },
       true,
       "",
       {"out.zrp", "outside", planted}},
      {"a named pipe at a temporary's name",
       [] { ::mkfifo(planted.c_str(), 0600); },
       true,
       "",
       {"out.zrp", "outside", planted}},
      {"a named pipe at the recording's name",
       [] { ::mkfifo("out.zrp", 0600); },
       true,
       "",
       {"out.zrp", "outside"}},
      {"the recording's name a link to a file outside",
       [] { fs::create_symlink("outside/victim", "out.zrp"); },
       true,
       "",
       {"out.zrp", "outside"}},
      {"the recording's name a link to a device",
       [] { fs::create_symlink("/dev/zero", "out.zrp"); },
       false,
       "zomp-script: cannot write out.zrp: it is a device",
       {"out.zrp", "outside"}},
      {"the recording's name a folder",
       [] { fs::create_directory("out.zrp"); },
       false,
       "zomp-script: cannot write out.zrp: it is a directory",
       {"out.zrp", "outside"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameFolder game;
    fs::create_directory("outside");
    writeBytes("outside/victim", "victim");
    c.plant();
    const bool linkedOut =
        fs::is_symlink("out.zrp") && fs::read_symlink("out.zrp") == fs::path("outside/victim");
    countFault();
    const RunEnd end = game.run(titleOnly, recording());
    EXPECT_EQ(end.signal, 0) << "killed: the game hung";
    EXPECT_EQ(end.exitCode, c.written ? 0 : 2) << end.err;
    if (c.written) {
      EXPECT_EQ(end.err.find("cannot write"), std::string::npos) << end.err;
      EXPECT_EQ(fileBytes("out.zrp").substr(0, 2), "\x1f\x8b");
    } else {
      EXPECT_EQ(end.firstLine(), c.message + "\n") << end.err;
    }
    // Only a link at the recording's own name leads the recording outside, as it should.
    if (linkedOut) {
      EXPECT_TRUE(fs::is_symlink("out.zrp"));
    } else {
      EXPECT_EQ(fileBytes("outside/victim"), "victim");
    }
    EXPECT_EQ(game.leftovers(), c.left);
    EXPECT_EQ(game.leftovers("outside"), std::set<std::string>{"victim"});
  }
}

}  // namespace
}  // namespace zomp::faults
