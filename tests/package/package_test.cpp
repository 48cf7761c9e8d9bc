// The Debian package of `make package`, unpacked into a scratch root as dpkg would install it:
// its control fields, its files, and its game starting in a window.
#include <gtest/gtest.h>
#include <signal.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "command.h"
#include "desktop_files.h"
#include "frame/version.h"
#include "game_process.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "virtual_display.h"

namespace zomp::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// Every file under a folder, as paths relative to it.
std::set<std::string> filesUnder(const fs::path& folder) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), folder).string());
  }
  return files;
}

class DebianPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    architecture = firstLine(runCommand("dpkg --print-architecture").output);
    package = fs::path(ZOMP_PACKAGE_DIR) /
              ("zomp_" + std::string(gameVersion) + "_" + architecture + ".deb");
    ASSERT_TRUE(fs::exists(package)) << package << " was not built";
    const CommandResult unpack =
        runCommand("dpkg-deb -x " + quoted(package.string()) + " " + quoted(root.string()));
    ASSERT_EQ(unpack.status, 0) << unpack.output;
  }

  std::map<std::string, std::string> controlFields() const {
    std::map<std::string, std::string> fields;
    std::istringstream in(runCommand("dpkg-deb -f " + quoted(package.string())).output);
    for (std::string line; std::getline(in, line);) {
      const auto colon = line.find(": ");
      if (colon != std::string::npos && line[0] != ' ') {
        fields[line.substr(0, colon)] = line.substr(colon + 2);
      }
    }
    return fields;
  }

  TempDir scratch;
  fs::path root = scratch.path() / "root";
  std::string architecture;
  fs::path package;
};

TEST_F(DebianPackage, NamesTheGameItsVersionAndTheLibrariesItNeeds) {
  auto fields = controlFields();
  EXPECT_EQ(fields["Package"], "zomp");
  EXPECT_EQ(fields["Version"], gameVersion);
  EXPECT_EQ(fields["Architecture"], architecture);
  EXPECT_EQ(fields["Section"], "games");
  EXPECT_FALSE(fields["Maintainer"].empty());
  EXPECT_FALSE(fields["Description"].empty());
  // The SDL2 runtime and the C++ runtime, each as a package name in the list.
  const std::string depends = ", " + fields["Depends"];
  for (const std::string runtime : {"libsdl2-2.0-0", "libstdc++6", "libc6"}) {
    EXPECT_NE(depends.find(", " + runtime + " "), std::string::npos)
        << runtime << " is not among the dependencies: " << fields["Depends"];
  }
}

TEST_F(DebianPackage, HoldsUnderUsrWhatAnInstallHolds) {
  const fs::path prefix = scratch.path() / "prefix";
  const CommandResult install =
      runCommand(quoted(CMAKE_COMMAND) + " --install " + quoted(ZOMP_BUILD_DIR) + " --prefix " +
                 quoted(prefix.string()));
  ASSERT_EQ(install.status, 0) << install.output;
  std::set<std::string> expected;
  for (const auto& file : filesUnder(prefix)) expected.insert("usr/" + file);
  EXPECT_EQ(filesUnder(root), expected);
  // The pictures as the build drew them, and an empty table for a new player.
  for (const auto& entry : fs::directory_iterator(root / "usr" / "share" / "zomp")) {
    const std::string name = entry.path().filename().string();
    if (name == "best.dta") continue;
    EXPECT_EQ(fileBytes(entry.path()), fileBytes(gameDirectory() / name)) << name;
  }
  std::string empty;
  for (int place = 1; place <= 10; ++place) empty += "\r\n0\r\n";
  EXPECT_EQ(fileBytes(root / "usr" / "share" / "zomp" / "best.dta"), empty);
  expectDesktopFiles(root / "usr");
}

TEST_F(DebianPackage, ItsGameStartsInAWindowThatNamesTheVersion) {
  const fs::path command = root / "usr" / "bin" / "zomp";
  const CommandResult version = runCommand(quoted(command.string()) + " --version");
  EXPECT_EQ(version.output, "zomp " + std::string(gameVersion) + "\n");

  VirtualDisplay display;
  if (!display.started()) GTEST_SKIP() << "no X server could be started (Xvfb)";
  const fs::path home = scratch.path() / "home";
  fs::create_directories(home);
  GameProcess game(
      scratch.path(),
      {{"HOME", home.string()},
       {"XDG_DATA_HOME", ""},
       {"DISPLAY", display.name()},
       {"WAYLAND_DISPLAY", ""},
       {"SDL_VIDEODRIVER", ""},
       {"SDL_RENDER_DRIVER", "software"},
       {"SDL_FRAMEBUFFER_ACCELERATION", "0"},
       // Sanitizer builds: a desktop library's lifelong memory is no leak of ours.
       {"LSAN_OPTIONS", "suppressions=" ZOMP_LEAK_SUPPRESSIONS ":print_suppressions=0"}},
      command);
  std::optional<GameView> view;
  ASSERT_TRUE(eventually([&] { return (view = display.findGameWindow()).has_value(); }))
      << game.standardOutput() << game.standardError();
  EXPECT_EQ(firstLine(display.run("xdotool getwindowname " + view->window)),
            "Сортировщик ZOMP " + std::string(gameVersion));
  // The title logo, drawn from the packaged pictures copied into the player's folder.
  EXPECT_TRUE(eventually([&] {
    return view->litPixels(display.screenshot(*view), 220, 160, 421, 316) > 1000;
  })) << "the title logo is not shown";
  EXPECT_TRUE(fs::exists(home / ".local" / "share" / "zomp" / "best.dta"));
  game.signal(SIGTERM);
  EXPECT_EQ(game.waitForExit(milliseconds(10'000)), std::optional<int>(0)) << game.standardError();
}

}  // namespace
}  // namespace zomp::testing
