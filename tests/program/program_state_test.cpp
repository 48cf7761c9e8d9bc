#include "program/program_state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "frame/data_files.h"
#include "frame/graphics.h"
#include "frame/heap.h"
#include "frame/language.h"
#include "frame/program_exit.h"
#include "frame/random.h"
#include "frame/runtime_error.h"
#include "frame/text_file.h"
#include "game/game_state.h"
#include "game/run_game.h"
#include "input/mouse.h"
#include "pictures/picture_bank.h"
#include "support/exit_code.h"
#include "support/fake_host.h"

namespace zomp {
namespace {

// What one run of the program can leave behind in a module, and the module as at load.
struct ModuleCheck {
  std::function<void()> leaveBehind;
  std::function<void()> expectAsAtLoad;
};

GameState runningState;
bool forcedTaskRan = false;
std::weak_ptr<int> watcherHeld;  // alive while the play watcher is kept

// Every board variable of the one list, whatever it held, has its value at load again.
void scribbleOverTheBoard() {
#define ZOMP_SCRIBBLE_BOARD_VARIABLE(type, name, atLoad, atNewGame) \
  std::memset(static_cast<void*>(&name), 0x5a, sizeof name);
  ZOMP_BOARD_VARIABLES(ZOMP_SCRIBBLE_BOARD_VARIABLE)
#undef ZOMP_SCRIBBLE_BOARD_VARIABLE
}
void expectTheBoardAsAtLoad() {
#define ZOMP_EXPECT_BOARD_VARIABLE(type, name, atLoad, atNewGame)      \
  {                                                                    \
    const type expected = atLoad;                                      \
    EXPECT_EQ(std::memcmp(&name, &expected, sizeof name), 0) << #name; \
  }
  ZOMP_BOARD_VARIABLES(ZOMP_EXPECT_BOARD_VARIABLE)
#undef ZOMP_EXPECT_BOARD_VARIABLE
}

const std::map<std::string, ModuleCheck>& moduleChecks() {
  static const std::map<std::string, ModuleCheck> checks = {
      {"the console streams",
       {[] { std::cerr.setstate(std::ios::badbit); },  // a message that could not be written
        [] { EXPECT_TRUE(std::cerr.good()) << "the next run's messages are written"; }}},
      {"the mouse cursor", {[] { mouseShow(); }, [] { EXPECT_FALSE(cursorShown()); }}},
      {"the file check", {[] { allFilesFound = false; }, [] { EXPECT_TRUE(allFilesFound); }}},
      {"the game's language",
       {[] { gameLanguage = Language::english; },
        [] { EXPECT_EQ(gameLanguage, Language::russian); }}},
      {"the file-service status",
       {[] { recordIoFailure(accessDenied, "writing best.dta"); },
        [] { EXPECT_EQ(ioResult(), 0) << "the failure of the last run is forgotten"; }}},
      {"the picture bank",
       {[] {
          static const std::uint8_t pixel = 1;
          wheelImage[2][1] = ballImage[4] = stageImage[10] = &pixel;
        },
        [] {
          EXPECT_EQ(wheelImage[2][1], nullptr);
          EXPECT_EQ(ballImage[4], nullptr);
          EXPECT_EQ(stageImage[10], nullptr);
        }}},
      {"the heap",
       {[] {
          resetHeap(64);
          heapAllocate(32);
        },
        [] {
          EXPECT_EQ(heapUsed(), 0u);
          EXPECT_EQ(testing::exitCodeOf([] { heapAllocate(defaultHeapBytes); }), testing::noExit)
              << "the heap has its full size again";
        }}},
      {"the drawing settings",
       {[] {
          SetFillStyle(interleaveFill, 3);
          SetColor(4);
        },
        [] {
          EXPECT_EQ(drawingSettings().fillPattern, solidFill);
          EXPECT_EQ(drawingSettings().fillColour, 15);
          EXPECT_EQ(drawingSettings().colour, 15);
        }}},
      {"the random generator",
       {[] { seedRandomWith(99); },
        [] {
          // It starts where it starts at load, not where the last run left it.
          const int first = randomBelow(1000);
          seedRandomWith(std::mt19937::default_seed);
          EXPECT_EQ(randomBelow(1000), first);
        }}},
      {"the forced-end task",
       {[] { setForcedEndTask([] { forcedTaskRan = true; }); },
        [] {
          EXPECT_EQ(testing::exitCodeOf(endProgramNow), 0);
          EXPECT_FALSE(forcedTaskRan);
        }}},
      {"the game loop's record",
       {[] { setRunningGameState(&runningState); },
        [] { EXPECT_EQ(runningGameState(), nullptr); }}},
      {"the play watcher",
       {[] {
          auto token = std::make_shared<int>(0);
          watcherHeld = token;
          watchPlay([token](const GameState&, PlayMoment) {});
        },
        [] { EXPECT_TRUE(watcherHeld.expired()) << "the watcher is let go"; }}},
      {"the board", {scribbleOverTheBoard, expectTheBoardAsAtLoad}},
  };
  return checks;
}

// Every module that keeps state is put back by its own entry, and the list and this test
// name the same modules: a module that gains state must come to both.
TEST(ProgramState, ResetPutsEveryModuleBackAsAtLoad) {
  testing::FakeHost machine;
  const auto& checks = moduleChecks();
  std::map<std::string, bool> listed;
  for (const StateReset& module : programStateResets()) {
    SCOPED_TRACE(module.module);
    listed[module.module] = true;
    const auto check = checks.find(module.module);
    ASSERT_NE(check, checks.end()) << "a module in the reset list that this test does not check";
    check->second.leaveBehind();
    module.reset();
    check->second.expectAsAtLoad();
  }
  // And all at once, as every run of the program in one process starts.
  for (const auto& [module, check] : checks) check.leaveBehind();
  resetProgramState();
  for (const auto& [module, check] : checks) {
    SCOPED_TRACE(module);
    check.expectAsAtLoad();
  }
  for (const auto& [module, check] : checks) {
    EXPECT_TRUE(listed.count(module)) << module << " is checked here but missing from the list";
  }
}

}  // namespace
}  // namespace zomp
