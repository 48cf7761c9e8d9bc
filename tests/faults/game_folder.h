#pragma once
// The whole game in a scratch folder, as a player runs it: the pictures, a copy of the scripted
// machine and a high-score table; and runs of it as a child process, under a file-size limit,
// as an ordinary user, under strace, or killed at a chosen moment.
#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace zomp::faults {

// A table of ten places: A to I with 9 points, and `last` at place 10 with 0 points, so that a
// game ended at once with 0 points takes place 10 with the name typed.
std::string tableWithLast(const std::string& last);

// Starts a game, quits it through the menu at once and types `name` for place 10.
std::string quitScript(const std::string& name);

struct RunOptions {
  bool ordinaryUser = false;                // as "nobody" when the tests run as root
  rlim_t fileSizeLimit = RLIM_INFINITY;     // bytes, as `ulimit -f` sets it
  std::vector<std::string> strace;          // strace's arguments; empty: no strace
  std::chrono::microseconds killAfter{-1};  // SIGKILL to the run after this long; -1: never
  std::string killFrom;  // counted from the first line on standard error holding this text
  std::vector<std::string> arguments;    // before the script's name, e.g. {"--record", "FILE"}
  std::filesystem::path standardOutput;  // the file it goes to; empty: nowhere
};

struct RunEnd {
  int exitCode = -1;  // -1 when ended by a signal
  int signal = 0;
  std::string err;  // standard error
  // The first line on standard error that is not strace's own.
  std::string firstLine() const;
};

class GameFolder {
 public:
  GameFolder();  // the scratch folder, made the current directory

  const std::filesystem::path& path() const { return dir_.path(); }
  // Runs the scripted machine in the folder on the script; a run that outlasts a minute is
  // killed, so a game that hangs fails its test instead of blocking the test run. Runs of
  // several folders may go on at once, from threads of their own.
  RunEnd run(const std::string& script, const RunOptions& options = {}) const;
  // Options for a run of `script` in which strace fails, with `error`, the first call of
  // `syscall` whose line in strace's report holds `marker` (descriptors shown as their paths):
  // found by a first run of the same script, after which the folder is put back as it was. So
  // a call on a temporary file, whose name differs from run to run, is failed all the same.
  RunOptions failingCall(const std::string& script, const std::string& syscall,
                         const std::string& marker, const std::string& error,
                         RunOptions options = {}) const;
  // Entries of the folder other than the game's own files and the table: what a save left.
  std::set<std::string> leftovers(const std::filesystem::path& folder = ".") const;

 private:
  testing::TempDir dir_;
  std::set<std::string> own_;
};

void writeBytes(const std::filesystem::path& file, const std::string& bytes);

// True when strace is on the machine and may trace.
bool haveStrace();

}  // namespace zomp::faults
