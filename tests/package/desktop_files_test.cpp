// `cmake --install`: besides the game, what a desktop needs to show it in its menu and its
// software centre; and an install into the player's own ~/.local.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "command.h"
#include "desktop_files.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

// The commands land in games/ where the system keeps its games and in bin/ under any other
// prefix, and the menu entry names the command as installed; a path it would have to quote
// leaves it to PATH.
TEST(InstalledTree, ShowsTheGameInTheDesktopsMenuAndSoftwareCentre) {
  struct Case {
    std::string name;
    std::string destdir;   // under the scratch folder; empty: none
    std::string prefix;    // under the scratch folder unless absolute
    std::string commands;  // the commands' folder under the prefix
    bool named;            // the entry names the command's full path
  };
  for (const Case& place : {
           Case{"a player's ~/.local", "", "player/.local", "bin", true},
           Case{"a home with a space in its name", "", "the player/.local", "bin", false},
           Case{"/usr/local, under DESTDIR", "stage", "/usr/local", "games", true},
       }) {
    SCOPED_TRACE(place.name);
    TempDir home;
    const std::string prefix =
        place.prefix.starts_with('/') ? place.prefix : (home.path() / place.prefix).string();
    const std::string destdir =
        place.destdir.empty() ? std::string() : (home.path() / place.destdir).string();
    const CommandResult install =
        runCommand("DESTDIR=" + quoted(destdir) + " " + quoted(CMAKE_COMMAND) + " --install " +
                   quoted(ZOMP_BUILD_DIR) + " --prefix " + quoted(prefix));
    ASSERT_EQ(install.status, 0) << install.output;
    const std::filesystem::path installed = destdir + prefix;
    const std::string command = prefix + "/" + place.commands + "/zomp";
    expectDesktopFiles(installed, destdir + command, place.named ? command : "zomp");
    EXPECT_TRUE(std::filesystem::exists(installed / place.commands / "zomp-script"));
  }
}

// Installed under the player's own ~/.local, the installed data folder is the player's game
// folder, ~/.local/share/zomp: the command plays there, and installing again keeps the
// player's table.
TEST(InstalledTree, InThePlayersOwnLocalFolderPlaysThereAndKeepsTheTable) {
  TempDir home;
  const std::filesystem::path local = home.path() / ".local";
  const std::string install = quoted(CMAKE_COMMAND) + " --install " + quoted(ZOMP_BUILD_DIR) +
                              " --prefix " + quoted(local.string());
  const CommandResult first = runCommand(install);
  ASSERT_EQ(first.status, 0) << first.output;
  const std::filesystem::path table = local / "share" / "zomp" / "best.dta";
  std::ofstream(table, std::ios::binary) << "the player's own table";
  const CommandResult again = runCommand(install);
  ASSERT_EQ(again.status, 0) << again.output;
  EXPECT_EQ(fileBytes(table), "the player's own table");

  // Without a display: the game finds its files, then cannot open its window.
  const CommandResult play =
      runCommand("env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME=" +
                 quoted(home.path().string()) + " " + quoted((local / "bin" / "zomp").string()) +
                 " < /dev/null");
  EXPECT_EQ(play.status, 1) << play.output;
  EXPECT_NE(play.output.find("Graphics cannot start"), std::string::npos) << play.output;
  EXPECT_EQ(fileBytes(table), "the player's own table");
}

}  // namespace
}  // namespace zomp::testing
