// zomp.exe played in its window under wine on a virtual X server, as a Windows player plays
// it: the game started, quit through the menu and a name typed, twice; the window closed in
// play; the console's lines shown in the window; an English recording of the native
// zomp-script watched on a Russian Windows. The user's folder of the wine session is
// named in Cyrillic, and the settings are looked for in its application data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "close_window.h"
#include "support/screen_places.h"
#include "support/window_fixture.h"
#include "wine_run.h"

namespace zomp::windows {
namespace {
namespace fs = std::filesystem;
using testing::eventually;
using testing::GameProcess;
using testing::GameView;

class WindowsWindow : public testing::WindowPlay {
 protected:
  void SetUp() override {
    WindowPlay::SetUp();
    if (IsSkipped()) return;
    copyWindowsGame(folder.path());
  }

  void TearDown() override { endOwnPrefix(); }

  // Each run of the window in a prefix of its own, made from the session's (hard links, so at
  // once), with a wine server of its own: a window program leaves wine's keyboard focus in a
  // state where the next one in the same server gets no keys at its name entry.
  std::map<std::string, std::string> environment() {
    endOwnPrefix();
    ownPrefix_ = folder.path().parent_path() / (folder.path().filename().string() + "-wine");
    const std::string copy = "cp -al '" + wineSession().prefix + "' '" + ownPrefix_.string() + "'";
    EXPECT_EQ(std::system(copy.c_str()), 0);
    auto variables = testing::windowEnvironment(display, config());
    for (const auto& [name, value] : wineEnvironment()) variables[name] = value;
    variables["WINEPREFIX"] = ownPrefix_.string();
    return variables;
  }
  void endOwnPrefix() {
    if (ownPrefix_.empty()) return;
    const std::string end = "WINEPREFIX='" + ownPrefix_.string() + "' wineserver -k 2> /dev/null";
    [[maybe_unused]] const int ended = std::system(end.c_str());
    std::error_code ignored;
    fs::remove_all(ownPrefix_, ignored);
    ownPrefix_.clear();
  }
  fs::path ownPrefix_;
  fs::path settingsFile() const {
    return ownPrefix_ / fs::relative(wineSession().appData, wineSession().prefix) / "zomp" /
           "window.conf";
  }

  // Ten places of 0 points, so that a game quit at once takes place 1, above the names there.
  static std::string tableWith(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t place = 0; place < 10; ++place) {
      text += (place < names.size() ? names[place] : "") + "\r\n0\r\n";
    }
    return text;
  }

  // Quits through the menu and types the name into the table once its page is drawn.
  void quitWithName(GameProcess& game, const GameView& view, const std::string& name) {
    const testing::Screenshot board = display.screenshot(view);
    openMenuAndQuit(view);
    ASSERT_TRUE(changedFrom(view, board, testing::topTenLeft, testing::topTenTop,
                            testing::topTenRight, testing::topTenBottom, 10'000))
        << "the name entry does not open";
    ASSERT_TRUE(settled(view, testing::topTenLeft, testing::topTenTop + 60, testing::topTenRight,
                        testing::topTenBottom));
    // Keys typed before the name's editor starts are thrown away, and under wine a key now and
    // then never reaches the window: the name and Enter are typed again until the game ends.
    std::optional<int> code;
    for (int attempt = 0; attempt < 6 && !code; ++attempt) {
      display.run("xdotool type '" + name + "'");
      display.key("Return");
      code = game.waitForExit(std::chrono::milliseconds(3000));
    }
    EXPECT_EQ(code, std::optional<int>(0)) << game.standardError();
  }
};

TEST_F(WindowsWindow, APlayerStartsQuitsAndTypesANameAndTheNextSaveReplacesTheTable) {
  std::ofstream(table(), std::ios::binary) << tableWith({});
  std::vector<std::string> names;
  for (const std::string name : {"Ivan", "Olga"}) {
    SCOPED_TRACE(name);
    // The window of the run before is gone first, so that this run's is the one found.
    ASSERT_TRUE(eventually([&] { return !display.findGameWindow(); }));
    const auto variables = environment();
    GameProcess game(folder.path(), variables, ZOMP_PROGRAM, {"zomp.exe"});
    const GameView view = startAndPlay(game);
    if (HasFailure()) return;
    quitWithName(game, view, name);
    names.insert(names.begin(), name);
    EXPECT_EQ(testing::fileBytes(table()), tableWith(names));
  }
}

TEST_F(WindowsWindow, ClosingTheWindowInPlaySavesTheTableAndTheSettingsGoToAppData) {
  // Three places come back as ten: the save is seen.
  std::ofstream(table(), std::ios::binary) << "A\r\n9\r\nB\r\n8\r\nC\r\n7\r\n";
  GameProcess game(folder.path(), environment(), ZOMP_PROGRAM, {"zomp.exe"});
  const GameView view = startAndPlay(game);
  if (HasFailure()) return;
  // F10 switches to smooth scaling, which the window keeps at once; a key that came before the
  // window took the keyboard is pressed again.
  bool kept = false;
  for (int attempt = 0; attempt < 3 && !kept; ++attempt) {
    display.key("F10");
    kept = eventually([&] { return fs::exists(settingsFile()); }, std::chrono::milliseconds(3000));
  }
  ASSERT_TRUE(kept) << "no settings in " << settingsFile();
  ASSERT_TRUE(closeWindow(display.name(), view.window));
  EXPECT_EQ(game.waitForExit(testing::exitLimit), std::optional<int>(0)) << game.standardError();
  std::string ten = "A\r\n9\r\nB\r\n8\r\nC\r\n7\r\n";
  for (int place = 4; place <= 10; ++place) ten += "\r\n0\r\n";
  EXPECT_EQ(testing::fileBytes(table()), ten);
  EXPECT_NE(testing::fileBytes(settingsFile()).find("\nscaling="), std::string::npos);
}

TEST_F(WindowsWindow, MissingFilesAreShownInTheWindowUntilEnter) {
  fs::remove(folder.path() / "quit.dta");
  GameProcess game(folder.path(), environment(), ZOMP_PROGRAM, {"zomp.exe"});
  std::optional<GameView> view;
  ASSERT_TRUE(eventually([&] { return (view = display.findGameWindow()).has_value(); }))
      << game.standardError();
  // The lines in the game's font, white on black.
  ASSERT_TRUE(
      eventually([&] { return view->litPixels(display.screenshot(*view), 0, 0, 640, 40) > 50; }));
  display.key("Return");
  EXPECT_EQ(game.waitForExit(testing::exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_NE(game.standardError().find("не найден необходимый файл quit.dta"), std::string::npos)
      << game.standardError();
}

// The replay finds the English set by the recording's digest, whatever the display language.
TEST_F(WindowsWindow, AnEnglishRecordingOfTheNativeScriptedMachineReplaysInTheWindow) {
  const std::string script = "wait 0.5\nclick 1 " + std::to_string(testing::startButton.x) + " " +
                             std::to_string(testing::startButton.y) + "\nwait 2\n";
  const RunEnd recorded =
      runScript(Program::native, script, {}, {"--lang", "en", "--record", "english.zrp"});
  ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
  ASSERT_EQ(recorded.out, "ZOMP Sorter :\n");
  GameProcess game(folder.path(), environment(), ZOMP_PROGRAM,
                   {"zomp.exe", "--replay", "english.zrp"});
  std::optional<GameView> view;
  ASSERT_TRUE(eventually([&] { return (view = display.findGameWindow()).has_value(); }))
      << game.standardError();
  const auto title = [&] { return display.run("xdotool getwindowname " + view->window); };
  EXPECT_TRUE(eventually([&] { return title().find("finished") != std::string::npos; }))
      << title() << game.standardError();
  display.key("Escape");
  EXPECT_EQ(game.waitForExit(testing::exitLimit), std::optional<int>(0)) << game.standardError();
}

}  // namespace
}  // namespace zomp::windows
