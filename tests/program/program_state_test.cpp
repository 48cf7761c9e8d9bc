#include "frame/program_state.h"

#include <gtest/gtest.h>

#include <iostream>

#include "frame/data_files.h"
#include "frame/graphics.h"
#include "frame/heap.h"
#include "frame/program_exit.h"
#include "frame/random.h"
#include "frame/runtime_error.h"
#include "frame/text_file.h"
#include "game/game_state.h"
#include "game/run_game.h"
#include "input/mouse.h"
#include "support/exit_code.h"
#include "support/fake_host.h"

namespace zomp {
namespace {

// What one run of the program can leave behind in every module, then the reset.
TEST(ProgramState, ResetPutsEveryModuleBackAsAtLoad) {
  testing::FakeHost machine;
  mouseShow();
  std::cerr.setstate(std::ios::badbit);  // as after a message that could not be written
  allFilesFound = false;
  recordIoFailure(accessDenied, "writing best.dta");
  resetHeap(64);
  heapAllocate(32);
  SetFillStyle(interleaveFill, 3);
  SetColor(4);
  seedRandomWith(99);
  bool forcedTaskRan = false;
  setForcedEndTask([&] { forcedTaskRan = true; });
  watchPlay([](const GameState&, PlayMoment) {});
  GameState state;
  setRunningGameState(&state);
  rotatingWheelX = 345;
  columnCells[2][8] = 3;
  queueCount[1] = 8;
  leftStore = rightStore = 4;
  rotationPhase = 3;
  rotatingColumn = 2;
  rotationStep = -1;
  flashColumn = flashPhase = flashColour = 2;
  score = 500;
  level = 9;
  levelPoints = 42;
  dropSeconds = 1;
  dropHundredths = 6;
  rotationLock = lampOn = true;

  resetProgramState();

  EXPECT_TRUE(std::cerr.good()) << "the next run's messages are written";
  EXPECT_FALSE(cursorShown());
  EXPECT_TRUE(allFilesFound);
  EXPECT_EQ(ioResult(), 0) << "the failure of the last run is forgotten";
  EXPECT_EQ(heapUsed(), 0u);
  EXPECT_EQ(testing::exitCodeOf([] { heapAllocate(defaultHeapBytes); }), testing::noExit)
      << "the heap has its full size again";
  EXPECT_EQ(drawingSettings().fillPattern, solidFill);
  EXPECT_EQ(drawingSettings().fillColour, 15);
  EXPECT_EQ(drawingSettings().colour, 15);
  EXPECT_EQ(testing::exitCodeOf(endProgramNow), 0);
  EXPECT_FALSE(forcedTaskRan);
  EXPECT_EQ(runningGameState(), nullptr);
  EXPECT_EQ(rotatingWheelX, 201);
  EXPECT_EQ(columnCells[2][8], 0);
  EXPECT_EQ(queueCount[1], 0);
  EXPECT_EQ(leftStore + rightStore, 0);
  EXPECT_EQ(rotationPhase + rotatingColumn + flashColumn + flashPhase + flashColour, 0);
  EXPECT_EQ(rotationStep, +1);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(levelPoints, 0);
  EXPECT_EQ(dropSeconds, 4);
  EXPECT_EQ(dropHundredths, 0);
  EXPECT_FALSE(rotationLock);
  EXPECT_FALSE(lampOn);

  // The generator starts where it starts at load, not where the last run left it.
  resetProgramState();
  const int atLoad = randomBelow(1000);
  resetProgramState();
  EXPECT_EQ(randomBelow(1000), atLoad);
}

}  // namespace
}  // namespace zomp
