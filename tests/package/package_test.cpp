// The Debian package of `make package`, unpacked into a scratch root as dpkg would install it:
// its control fields, its files, Debian's own checker on it, its manual pages, its scripted
// machine, and its game starting in a window.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "command.h"
#include "desktop_files.h"
#include "frame/version.h"
#include "support/file_bytes.h"
#include "support/game_process.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"
#include "support/virtual_display.h"

namespace zomp::testing {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// The words that start with "--" in a text, where a manual page writes them "\-\-".
std::set<std::string> longOptions(std::string text) {
  for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
  std::set<std::string> options;
  const std::regex option("--[a-z][a-z-]*");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  return options;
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
  const fs::path stage = scratch.path() / "stage";
  const CommandResult install =
      runCommand("DESTDIR=" + quoted(stage.string()) + " " + quoted(CMAKE_COMMAND) + " --install " +
                 quoted(ZOMP_BUILD_DIR) + " --prefix /usr");
  ASSERT_EQ(install.status, 0) << install.output;
  EXPECT_EQ(filesUnder(root), filesUnder(stage));
  // The commands where Debian keeps its games, the programs they start beside nothing else.
  EXPECT_EQ(filesUnder(root / "usr" / "games"), (std::set<std::string>{"zomp", "zomp-script"}));
  EXPECT_FALSE(fs::exists(root / "usr" / "bin"));
  // The pictures as the build drew them, both sets, and an empty table for a new player.
  const fs::path data = root / "usr" / "share" / "zomp";
  EXPECT_TRUE(fs::is_regular_file(data / "en" / "help.dta"));
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string name = fs::relative(entry.path(), data).string();
    if (name == "best.dta" || entry.is_directory()) continue;
    EXPECT_EQ(fileBytes(entry.path()), fileBytes(gameDirectory() / name)) << name;
  }
  std::string empty;
  for (int place = 1; place <= 10; ++place) empty += "\r\n0\r\n";
  EXPECT_EQ(fileBytes(root / "usr" / "share" / "zomp" / "best.dta"), empty);
  expectDesktopFiles(root / "usr", root / "usr" / "games" / "zomp", "/usr/games/zomp");
}

TEST_F(DebianPackage, PassesLintianWithoutErrorsOrWarnings) {
  if (runCommand("command -v lintian").status != 0) {
    GTEST_SKIP() << "lintian is not installed (scripts/install-deps test installs it)";
  }
  const CommandResult check =
      runCommand("lintian --fail-on error,warning " + quoted(package.string()));
  // Only the tags count: as root, lintian also says that it would rather not run as root.
  std::string tags;
  std::istringstream lines(check.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 2 && line[1] == ':' && line[2] == ' ') tags += line + "\n";
  }
  EXPECT_EQ(tags, "");
  EXPECT_EQ(check.status, 0) << check.output;
}

// The score server beside the programs, with a systemd unit that starts it on 127.0.0.1 as a
// user of its own, with the installed pictures; no maintainer script enables it.
TEST_F(DebianPackage, HoldsTheScoreServerWithAUnitThatNothingEnables) {
  EXPECT_TRUE(fs::exists(root / "usr" / "libexec" / "zomp" / "zomp-scores"));
  const std::string unit =
      fileBytes(root / "usr" / "lib" / "systemd" / "system" / "zomp-scores.service");
  for (const char* line :
       {"ExecStart=/usr/libexec/zomp/zomp-scores --listen 127.0.0.1:8080 --proxied",
        "--pictures /usr/share/zomp\n", "DynamicUser=yes", "StateDirectory=zomp-scores",
        "WantedBy=multi-user.target"}) {
    EXPECT_NE(unit.find(line), std::string::npos) << line << " is not in the unit:\n" << unit;
  }
  const CommandResult scripts = runCommand("dpkg-deb -I " + quoted(package.string()));
  for (const char* script : {"postinst", "preinst", "prerm", "postrm"}) {
    EXPECT_EQ(scripts.output.find(script), std::string::npos) << scripts.output;
  }
}

// A manual page for every command, naming the version and every option the command takes,
// and no option it does not.
TEST_F(DebianPackage, DocumentsEachCommandWithItsOptionsInAManualPage) {
  const fs::path data = scratch.path() / "data";
  const std::set<std::string> commands = filesUnder(root / "usr" / "games");
  ASSERT_FALSE(commands.empty());
  for (const std::string& name : commands) {
    SCOPED_TRACE(name);
    const fs::path page = root / "usr" / "share" / "man" / "man6" / (name + ".6.gz");
    const CommandResult text = runCommand("gzip -dc " + quoted(page.string()));
    ASSERT_EQ(text.status, 0) << text.output;
    EXPECT_NE(text.output.find("\"zomp " + std::string(gameVersion) + "\""), std::string::npos)
        << "the page names the game's version";
    // An option it does not know: the command lists those it does.
    const fs::path command = root / "usr" / "games" / name;
    const CommandResult usage = runCommand("XDG_DATA_HOME=" + quoted(data.string()) + " " +
                                           quoted(command.string()) + " --no-such-option");
    EXPECT_EQ(usage.status, 2) << usage.output;
    EXPECT_EQ(longOptions(usage.output).count("--version"), 1u) << usage.output;
    EXPECT_EQ(longOptions(text.output), longOptions(usage.output));
  }
}

// The installed `zomp-script` plays in the player's game folder like `zomp`, but the script
// and the recordings named on its command line are found from where it was started.
TEST_F(DebianPackage, ItsScriptedMachineTakesItsFilesFromTheFolderItWasStartedIn) {
  const fs::path start = scratch.path() / "start";
  const fs::path data = scratch.path() / "data";
  fs::create_directories(start);
  const fs::path state = start / "state.json";
  std::ofstream(start / "play.txt")
      << "wait 0.5\nclick 1 " + point(startButton) + "\nwait 2\nstate " << state.string() << "\n";
  const std::string run = "cd " + quoted(start.string()) +
                          " && HOME=" + quoted((scratch.path() / "home").string()) +
                          " XDG_DATA_HOME=" + quoted(data.string()) + " " +
                          quoted((root / "usr" / "games" / "zomp-script").string());

  const CommandResult play = runCommand(run + " --clock 23:59:58 --record game.zrp play.txt");
  EXPECT_EQ(play.status, 0) << play.output;
  EXPECT_TRUE(fs::exists(start / "game.zrp"));
  EXPECT_FALSE(fs::exists(data / "zomp" / "game.zrp"));
  // The clock was taken as a time, not as a file: 2.6 seconds after 23:59:58.
  EXPECT_NE(fileBytes(state).find("\"clock\": \"00:00:00.60\""), std::string::npos)
      << fileBytes(state);
  // The game ran on the installed pictures, copied into the player's folder.
  EXPECT_EQ(fileBytes(data / "zomp" / "zomp.dta"), fileBytes(root / "usr/share/zomp/zomp.dta"));

  const CommandResult replay = runCommand(run + " --replay game.zrp");
  EXPECT_EQ(replay.status, 0) << replay.output;
  EXPECT_NE(replay.output.find("the replay matches its recording"), std::string::npos)
      << replay.output;
}

TEST_F(DebianPackage, ItsGameStartsInAWindowThatNamesTheVersion) {
  const fs::path command = root / "usr" / "games" / "zomp";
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
