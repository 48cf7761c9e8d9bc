// The installed `zomp` command: it runs the game in the player's own folder, refreshes the
// data files there and keeps the player's table.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/file_bytes.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

class InstalledCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string command = "\"" CMAKE_COMMAND "\" --install \"" ZOMP_BUILD_DIR
                                "\" --prefix \"" +
                                prefix.string() + "\" > install.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << fileBytes(home.path() / "install.log");
    fs::create_directories(elsewhere);
  }

  // Runs the command from another folder, without a display: the game checks its files,
  // then cannot open its window.
  std::optional<int> runCommand(const std::string& dataHome) {
    GameProcess game(elsewhere,
                     {{"HOME", (home.path() / "home").string()},
                      {"XDG_DATA_HOME", dataHome},
                      {"XDG_CONFIG_HOME", ""},
                      {"DISPLAY", ""},
                      {"WAYLAND_DISPLAY", ""},
                      {"SDL_VIDEODRIVER", ""}},
                     prefix / "bin" / "zomp");
    const auto code = game.waitForExit(std::chrono::milliseconds(10'000));
    output = game.standardOutput();
    return code;
  }

  TempDir home;
  fs::path prefix = home.path() / "prefix";
  fs::path elsewhere = home.path() / "elsewhere";
  std::string output;
};

TEST_F(InstalledCommand, FillsANewFolderWithEveryDataFile) {
  const fs::path data = home.path() / "data";
  // All files found: the game goes on to graphics, which find no display.
  EXPECT_EQ(runCommand(data.string()), std::optional<int>(1));
  EXPECT_EQ(output, "Сортировщик ZOMP :\n");
  const fs::path installed = prefix / "share" / "zomp";
  int pictures = 0;
  for (const auto& file : fs::recursive_directory_iterator(installed)) {
    if (file.is_directory()) continue;
    const fs::path name = fs::relative(file.path(), installed);
    EXPECT_EQ(fileBytes(data / "zomp" / name), fileBytes(file.path())) << name;
    ++pictures;
  }
  EXPECT_EQ(pictures, 15 + 6 + 1) << "both sets' pictures and the empty table";
  // A new player's table is empty, whatever was played in the build tree.
  std::string empty;
  for (int place = 1; place <= 10; ++place) empty += "\r\n0\r\n";
  EXPECT_EQ(fileBytes(data / "zomp" / "best.dta"), empty);
}

TEST_F(InstalledCommand, RefreshesTheDataFilesButKeepsThePlayersTable) {
  const fs::path folder = home.path() / "home" / ".local" / "share" / "zomp";
  fs::create_directories(folder);
  write(folder / "best.dta", "the player's own table");
  write(folder / "zomp.dta", "an old picture");
  EXPECT_EQ(runCommand(""), std::optional<int>(1));  // unset: the default place
  EXPECT_EQ(fileBytes(folder / "best.dta"), "the player's own table");
  EXPECT_EQ(fileBytes(folder / "zomp.dta"), fileBytes(prefix / "share" / "zomp" / "zomp.dta"));
}

}  // namespace
}  // namespace zomp::testing
