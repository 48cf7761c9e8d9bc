// The whole game played in its window with keys alone, the pointer never touched: the keys
// that stand for the pointer press where its clicks would, and the recording they make replays
// as played. (The X server here takes no other layout; the host's tests give it a Russian one.)
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "host/common/arrow_cursor.h"
#ifdef ZOMP_SCORES
#include "scores/scores_server.h"
#endif
#include "support/file_bytes.h"
#include "support/script_run.h"
#include "support/window_fixture.h"

namespace zomp::testing {
namespace {

// The keys' X names.
struct Layout {
  std::string a, s, d, q, w, e, z, c;
};
const Layout us{"a", "s", "d", "q", "w", "e", "z", "c"};

class WindowKeys : public WindowPlay {
 protected:
  // The wheel's picture changes as it turns and its balls move on.
  void turnsTheWheel(const GameView& view, const std::string& key, int column) {
    const int left = wheelLeftX(column), right = left + wheelSize;
    ASSERT_TRUE(settled(view, left, wheelTop, right, wheelTop + wheelSize));
    const Screenshot before = display.screenshot(view);
    display.key(key);
    EXPECT_TRUE(changedFrom(view, before, left, wheelTop, right, wheelTop + wheelSize, 100))
        << key << " does not turn wheel " << column;
  }

  // The game's arrow, drawn with its tip at the place: its outline down the left, its white
  // body beside it.
  bool arrowAt(const GameView& view, ScreenPlace tip) {
    return eventually([&] {
      const Screenshot shot = display.screenshot(view);
      for (int row = 0; row < common::arrowHeight - 1; ++row) {
        for (int column = 0; column < 2; ++column) {
          const char c = common::arrowRows[row][column];
          if (c == '.') continue;  // what lies under it shows
          const bool black = shot.blackAt(view.screenX(tip.x + column) - view.windowX,
                                          view.screenY(tip.y + row) - view.windowY);
          if ((c == 'X') != black) return false;
        }
      }
      return true;
    });
  }

  void waitForMenu(const GameView& view, const Screenshot& before) {
    ASSERT_TRUE(changedFrom(view, before, menuLeft, menuTop, menuRight, menuBottom, 500))
        << "the menu does not open";
    ASSERT_TRUE(settled(view, menuLeft, menuTop, menuRight, menuBottom));
  }

  void openMenu(const GameView& view) {
    ASSERT_TRUE(settled(view, 0, 0, 640, 480));
    const Screenshot board = display.screenshot(view);
    display.key("Escape");
    waitForMenu(view, board);
  }

  // A key, and the screen shown goes: a new board takes the place of the top ten's picture.
  void keyToTheBoard(const GameView& view, const std::string& key) {
    ASSERT_TRUE(settled(view, 0, 0, 640, 480));
    const Screenshot before = display.screenshot(view);
    display.key(key);
    ASSERT_TRUE(changedFrom(view, before, topTenLeft, topTenTop, topTenRight, topTenBottom, 10'000))
        << key << " does not go back to the board";
  }

  void typeName(const GameView& view, const std::string& keys) {
    ASSERT_TRUE(settled(view, topTenLeft, topTenTop + 60, topTenRight, topTenBottom));
    display.key(keys);
  }

  void replaysAsPlayed() {
    const ScriptResult replay = runScript("", "--replay " + (folder.path() / "keys.zrp").string());
    EXPECT_EQ(replay.exitCode, 0) << replay.err;
  }

  // A score server takes the session's two named games, at the places the table gave them.
  void takenByAScoreServer() {
#ifdef ZOMP_SCORES
    const std::string session = fileBytes(folder.path() / "keys.zrp");
    const ScoresServer server;
    const httplib::Result answer = server.send(session);
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 201) << answer->body;
    const nlohmann::json entries = nlohmann::json::parse(answer->body).at("entries");
    ASSERT_EQ(entries.size(), 2u) << answer->body;
    EXPECT_EQ(entries[0].at("name"), "Keys");
    EXPECT_EQ(entries[1].at("name"), "Q");
    const nlohmann::json top = nlohmann::json::parse(server.client().Get("/api/top")->body);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].at("name"), "Keys");
    EXPECT_EQ(top[1].at("name"), "Q");
    EXPECT_EQ(top[1].at("score"), 0);
#endif
  }
};

TEST_F(WindowKeys, AGameFromTheTitleToALossTheNameAndTheTopTenWithKeysAlone) {
  writeTable(false);  // every score takes a place: each end of a game asks for a name
  GameProcess game(folder.path(), windowEnvironment(display, config()), ZOMP_PROGRAM,
                   {"--record", "keys.zrp"});
  const GameView view = waitForTitle(game);
  if (HasFailure()) return;
  display.key("Return");
  ASSERT_TRUE(eventually([&] { return litOutsideLogo(view, display.screenshot(view)) > 1000; }))
      << "Enter does not start the game";
  usleepFor(milliseconds(1500));  // the first balls are in the wheels
  turnsTheWheel(view, us.a, 0);
  EXPECT_TRUE(arrowAt(view, wheel(0))) << "the arrow is not where the key pressed";
  turnsTheWheel(view, us.e, 2);
  turnsTheWheel(view, us.w, 1);
  display.key(us.z + " " + us.c + " " + us.q + " " + us.s + " " + us.d);

  // Nothing more: the columns fill, and the game is lost; a key goes on, as ever.
  const Screenshot board = display.screenshot(view);
  ASSERT_TRUE(eventually(
      [&] {
        return view.changedPixels(board, display.screenshot(view), 120, 50, 500, 270) > 40'000;
      },
      milliseconds(90'000)))
      << "the game is not lost";
  ASSERT_TRUE(settled(view, 120, 50, 500, 270));
  display.key("Return");
  typeName(view, "K e y s");
  keyToTheBoard(view, "Return");

  // The menu by its digits: the top ten, which shows the name, then a key; help, then a key.
  openMenu(view);
  display.key("2");
  ASSERT_TRUE(eventually([&] {
    return view.litPixels(display.screenshot(view), 0, 0, 640, 480) -
               view.litPixels(display.screenshot(view), topTenLeft, topTenTop, topTenRight,
                              topTenBottom) <
           500;
  })) << "2 does not show the top ten";
  keyToTheBoard(view, "space");
  openMenu(view);
  display.key("3");
  ASSERT_TRUE(eventually([&] {
    return view.litPixels(display.screenshot(view), 0, 0, 640, 120) > 2000;
  })) << "3 does not show the help";
  keyToTheBoard(view, "Escape");  // any key, Esc too, goes back

  // Quit, by its digit (the arrows are the host's tests': this X server's arrow keys come to
  // SDL as other keys).
  openMenu(view);
  display.key("4");
  typeName(view, "Q Return");
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  // Both names lead the table: the later of equal scores first, or Keys where the keys' turns
  // happened to sort a ball.
  const std::string table = tableOnDisk();
  EXPECT_TRUE(table.starts_with("Q\r\n0\r\nKeys\r\n") ||
              (table.starts_with("Keys\r\n") && table.find("\r\nQ\r\n0\r\n") != std::string::npos))
      << table;
  replaysAsPlayed();
  takenByAScoreServer();
}

#ifdef ZOMP_SCORES
// With --scores, each kept game whose name was typed goes to the server while play goes on,
// and the window's title tells its place; a game quit at once is none, named or not.
TEST_F(WindowKeys, EachNamedGameGoesToTheScoreServerAndTheTitleTellsItsPlace) {
  writeTable(false);
  const ScoresServer server;
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port());
  GameProcess game(folder.path(), windowEnvironment(display, config()), ZOMP_PROGRAM,
                   {"--scores", url});
  const GameView view = waitForTitle(game);
  if (HasFailure()) return;
  display.key("Return");
  ASSERT_TRUE(eventually([&] { return litOutsideLogo(view, display.screenshot(view)) > 1000; }))
      << "Enter does not start the game";
  const Screenshot board = display.screenshot(view);
  ASSERT_TRUE(eventually(
      [&] {
        return view.changedPixels(board, display.screenshot(view), 120, 50, 500, 270) > 40'000;
      },
      milliseconds(90'000)))
      << "the game is not lost";
  ASSERT_TRUE(settled(view, 120, 50, 500, 270));
  display.key("Return");
  typeName(view, "K e y s");
  keyToTheBoard(view, "Return");  // the next game begins: the named one is kept, and sent

  const auto title = [&] { return display.run("xdotool getwindowname " + view.window); };
  EXPECT_TRUE(eventually([&] {
    return title().find(" — sent: place 1: Keys, 0 points, level 1") != std::string::npos;
  })) << title();
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& entry : nlohmann::json::parse(server.client().Get("/api/top")->body)) {
      found.push_back(entry.at("name"));
    }
    return found;
  };
  EXPECT_EQ(names(), std::vector<std::string>{"Keys"});

  openMenu(view);
  display.key("4");
  typeName(view, "Q Return");
  EXPECT_EQ(game.waitForExit(exitLimit), std::optional<int>(0)) << game.standardError();
  EXPECT_EQ(names(), std::vector<std::string>{"Keys"});
  EXPECT_TRUE(fs::is_empty(folder.path() / "unsent"));
}
#endif

}  // namespace
}  // namespace zomp::testing
