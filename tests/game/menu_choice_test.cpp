// The menu's choices as the game loop acts on them: every choice ends the running game, and
// only the new-game choice offers its score to the table.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "frame/graphics.h"
#include "frame/heap.h"
#include "frame/program_exit.h"
#include "game/game_state.h"
#include "game/run_game.h"
#include "pictures/picture_bank.h"
#include "support/fake_host.h"
#include "support/file_bytes.h"
#include "support/graphics_on.h"
#include "support/screen_places.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

struct Choice {
  int item;           // 1 new game, 2 top ten, 3 help
  MouseState itemAt;  // where the item is clicked
  bool offersScore;
  const char* closing;  // what ends the screen the choice opens: "key" or "click"
};

struct NextGame {
  std::int16_t score;
  std::uint8_t level;
  HighScoreTable table;
};

TEST(MenuChoice, EveryChoiceStartsAFreshGameAndOnlyNewGameOffersTheScore) {
  const Choice choices[] = {
      {1, {1, menuItem(1).x, menuItem(1).y}, true, "key"},
      {2, {2, menuItem(2).x, menuItem(2).y}, false, "key"},
      {3, {1, menuItem(3).x, menuItem(3).y}, false, "click"},
  };
  for (const Choice& choice : choices) {
    SCOPED_TRACE("menu item " + std::to_string(choice.item));
    TempDir dir;
    dir.copyGameData();
    FakeHost machine;
    resetHeap();
    startGraphics();
    loadPictureBank();

    const long long t = machine.clockMs;
    std::optional<NextGame> next;
    machine.onPoll = [&](FakeHost& host) {
      if (host.clockMs == t + 300) score = 42;  // the running game has earned 42 points
      if (host.clockMs < t + 3000) return;
      host.onPoll = nullptr;
      next = NextGame{score, level, runningGameState()->highScores};
      endProgramNow();
    };
    machine.keysAt(t + 500, {27});  // Esc opens the menu
    machine.mouseAt(t + 700, choice.itemAt);
    machine.mouseAt(t + 760, {});
    if (choice.offersScore) machine.keysAt(t + 1500, {'A', 'n', 'n', 13});  // the name entry
    if (std::string(choice.closing) == "click") {
      machine.mouseAt(t + 1500, {1, 600, 400});
      machine.mouseAt(t + 1560, {});
    } else if (!choice.offersScore) {
      machine.keysAt(t + 1500, {32});
    }
    try {
      runGame();
      FAIL() << "runGame returned";
    } catch (const ProgramExit& end) {
      EXPECT_EQ(end.code, 0);
    }
    releasePictureBank();

    ASSERT_TRUE(next);
    EXPECT_EQ(next->score, 0);
    EXPECT_EQ(next->level, 1);
    EXPECT_EQ(next->table.scores[0], choice.offersScore ? 42 : 0);
    EXPECT_EQ(next->table.names[0], choice.offersScore ? "Ann" : "");
    std::string saved = choice.offersScore ? "Ann\r\n42\r\n" : "\r\n0\r\n";
    for (int place = 2; place <= 10; ++place) saved += "\r\n0\r\n";
    EXPECT_EQ(fileBytes("best.dta"), saved);  // the forced end saved the table as it stood
  }
}

}  // namespace
}  // namespace zomp::testing
