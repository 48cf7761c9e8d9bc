// The high-score loader on arbitrary bytes: it never crashes, and every table it loads is
// saved and loaded back to exactly itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "frame/host.h"
#include "frame/program_exit.h"
#include "fuzz_directory.h"
#include "host/script/script_host.h"
#include "program/program_state.h"
#include "screens/high_score_table.h"

namespace {

void stop(const char* what) {
  std::fprintf(stderr, "high scores: %s\n", what);
  // Aborting is how libFuzzer learns that this input failed.
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static zomp::script::ScriptHost machine;
  // The comma expression enters the directory on the first input only and yields true.
  static const bool ready = (zomp::fuzz::enterFuzzDirectory(false), true);
  (void)ready;
  zomp::resetProgramState();
  zomp::attachHost(machine);
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // it is loaded.
  std::ofstream("best.dta", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  zomp::HighScoreTable loaded, again;
  try {
    zomp::loadHighScores(loaded);
    // Saving what was loaded means the second load reads the program's own output, not the
    // fuzzer's bytes.
    zomp::saveHighScores(loaded);
    zomp::loadHighScores(again);
  } catch (const zomp::ProgramExit& end) {
    std::fprintf(stderr, "exit code %d\n", end.code);
    stop("a regular file's table did not load and save");
  }
  // The two loaded tables are compared with each other, never with the raw input, so malformed
  // bytes may load as anything that survives a save.
  for (int k = 0; k < 10; ++k) {
    if (loaded.names[k].size() > 255) stop("a name is longer than 255 characters");
    if (loaded.names[k] != again.names[k]) stop("a name changed on the way through the file");
    if (loaded.scores[k] != again.scores[k]) stop("a score changed on the way through the file");
  }
  return 0;
}
