// What the game tells its host, in order, on the scripted machine: one row a screen and a way
// a game ends. The notices ask nothing, so the same script asks the same questions whoever
// listens.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/board_variables.h"
#include "host/script/script_host.h"
#include "program/startup.h"
#include "support/question_tap.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::menuItem;
using testing::point;

// Between the program and the machine: counts the questions and writes down every notice,
// or, not listening, lets the notices go as a host that has no use for them.
class NoticeLog final : public testing::QuestionTap {
 public:
  NoticeLog(Host& inner, bool listening) : QuestionTap(inner), listening_(listening) {}
  std::vector<std::string> notices;
  long long questions = 0;

  void screenShown(ShownScreen shown) override {
    if (!listening_) return;
    static const char* const names[] = {"title", "board",   "menu",      "help",
                                        "lose",  "top ten", "name entry"};
    notices.push_back(names[static_cast<int>(shown)]);
    QuestionTap::screenShown(shown);
  }
  void gameBegan() override {
    if (!listening_) return;
    notices.push_back("began");
    QuestionTap::gameBegan();
  }
  void gameEnded(const GameResult& result) override {
    if (!listening_) return;
    static const char* const hows[] = {"lost", "new game", "quit", "for help", "for top ten"};
    notices.push_back("ended " + std::string(hows[static_cast<int>(result.how)]) + " " +
                      std::to_string(result.score) + " " + std::to_string(result.level));
    QuestionTap::gameEnded(result);
  }
  void nameStored(int place, std::string_view name) override {
    if (!listening_) return;
    notices.push_back("name " + std::to_string(place) + " " + std::string(name));
    QuestionTap::nameStored(place, name);
  }

 private:
  void questionAsked() override { ++questions; }
  bool listening_;
};

const std::string start = "wait 0.5\nclick 1 " + point(testing::startButton) + "\nwait 1\n";
constexpr const char* openMenu = "key 27\nwait 1\n";
constexpr const char* loseGame = "wait 100\n";  // the columns fill up with no click

struct Heard {
  std::vector<std::string> notices;
  long long questions = 0;
  int exitCode = -1;  // -1: the script ran out first
};

// `fullTable`: every place holds 100 points, so that a low score asks no name.
Heard run(const std::string& script, bool fullTable, bool listen = true) {
  testing::TempDir dir;
  dir.copyGameData();
  if (fullTable) {
    std::ofstream out(dir.path() / "best.dta", std::ios::binary);
    for (int place = 0; place < 10; ++place) out << "bob\r\n100\r\n";
  }
  script::ScriptHost machine(script::parseScript(script), script::defaultStartMilliseconds);
  // Points and a level of their own once play has gone on a while, for the end to tell.
  machine.onPoll = [](script::ScriptHost& host) {
    if (host.clockMs == script::defaultStartMilliseconds + 1800) {
      score = 17;
      level = 2;
    }
  };
  machine.echoConsole = false;
  NoticeLog log(machine, listen);
  attachHost(log);
  Heard result;
  try {
    result.exitCode = runProgram();
  } catch (const script::ScriptFinished&) {
  }
  result.notices = log.notices;
  result.questions = log.questions;
  return result;
}

using Notices = std::vector<std::string>;

TEST(GameNotices, EachScreenAndEachEndOfAGameIsToldInOrder) {
  const std::string s = start, menu = openMenu, lose = loseGame;
  const Notices playing = {"title", "began", "board"};
  const auto then = [&](Notices more) {
    Notices all = playing;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const struct {
    const char* what;
    std::string script;
    bool fullTable;
    Notices notices;
  } rows[] = {
      {"the title", "wait 0.5\n", true, {"title"}},
      {"the board", s, true, playing},
      {"the menu", s + menu, true, then({"menu"})},
      {"the menu from its button on the board",
       s + "click 1 " + point(testing::boardMenuButton) + "\nwait 1\n", true, then({"menu"})},
      {"a new game chosen", s + menu + "click 1 " + point(menuItem(1)) + "\nwait 1\n", true,
       then({"menu", "ended new game 17 2", "began", "board"})},
      {"the top ten", s + menu + "click 1 " + point(menuItem(2)) + "\nwait 1\n", true,
       then({"menu", "ended for top ten 17 2", "top ten"})},
      {"the top ten closed",
       s + menu + "click 1 " + point(menuItem(2)) + "\nwait 1\nkey 13\nwait 1\n", true,
       then({"menu", "ended for top ten 17 2", "top ten", "began", "board"})},
      {"the help", s + menu + "click 1 " + point(menuItem(3)) + "\nwait 1\n", true,
       then({"menu", "ended for help 17 2", "help"})},
      {"the help closed",
       s + menu + "click 1 " + point(menuItem(3)) + "\nwait 1\nclick 1 300 300\nwait 1\n", true,
       then({"menu", "ended for help 17 2", "help", "began", "board"})},
      {"quit", s + menu + "click 1 " + point(menuItem(4)) + "\nwait 1\n", true,
       then({"menu", "ended quit 17 2"})},
      {"a lost game", s + lose, true, then({"ended lost 17 2", "lose"})},
      {"the lose screen closed", s + lose + "key 13\nwait 1\n", true,
       then({"ended lost 17 2", "lose", "began", "board"})},
      {"a name entered", s + lose + "key 13\nwait 1\n", false,
       then({"ended lost 17 2", "lose", "name entry"})},
      {"a name stored", s + lose + "key 13\nwait 1\nkey 65\nkey 66\nkey 13\nwait 1\n", false,
       then({"ended lost 17 2", "lose", "name entry", "name 1 AB", "began", "board"})},
      {"a name at quitting",
       s + menu + "click 1 " + point(menuItem(4)) + "\nwait 1\nkey 67\nkey 13\nwait 1\n", false,
       then({"menu", "ended quit 17 2", "name entry", "name 1 C"})},
      {"Space early in a game", s + "key 32\nwait 0.5\nkey 32\nwait 3\n", true, playing},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const Heard seen = run(row.script, row.fullTable);
    EXPECT_EQ(seen.notices, row.notices);
    // Heard or not, the program asks the same questions and ends the same way.
    const Heard unheard = run(row.script, row.fullTable, false);
    EXPECT_TRUE(unheard.notices.empty());
    EXPECT_EQ(seen.questions, unheard.questions);
    EXPECT_EQ(seen.exitCode, unheard.exitCode);
  }
}

}  // namespace
}  // namespace zomp
