// `--version`: each program names itself and the game's version, and starts nothing.
#include <gtest/gtest.h>

#include <string>

#include "command.h"
#include "frame/version.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

TEST(Version, EachProgramPrintsTheGamesVersionAndStartsNothing) {
  struct Case {
    std::string name, program;
  };
  for (const Case& program : {Case{"zomp", ZOMP_PROGRAM}, Case{"zomp-script", ZOMP_SCRIPT},
                              Case{"zomp-scores", ZOMP_SCORES}}) {
    SCOPED_TRACE(program.name);
    // An empty folder without a display: a program that went on to start the game would
    // miss its data files or its window.
    TempDir empty;
    const CommandResult run = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY " +
                                         quoted(program.program) + " --version < /dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, program.name + " " + std::string(gameVersion) + "\n");
  }
}

}  // namespace
}  // namespace zomp::testing
