// `cmake --install`: besides the game, what a desktop needs to show it in its menu and its
// software centre.
#include <gtest/gtest.h>

#include <cstdlib>

#include "command.h"
#include "desktop_files.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

TEST(InstalledTree, ShowsTheGameInTheDesktopsMenuAndSoftwareCentre) {
  TempDir home;
  const auto prefix = home.path() / "prefix";
  const CommandResult install =
      runCommand(quoted(CMAKE_COMMAND) + " --install " + quoted(ZOMP_BUILD_DIR) + " --prefix " +
                 quoted(prefix.string()));
  ASSERT_EQ(install.status, 0) << install.output;
  expectDesktopFiles(prefix);
}

}  // namespace
}  // namespace zomp::testing
