/*
 * Puts state that lasts as long as the process back to its starting values: the file status, heap,
 * drawing settings, random sequence, registered task and game globals. Without it, a second run in
 * the same process would begin with what the first one left.
 */
#include "frame/program_state.h"

#include <algorithm>
#include <random>

#include "frame/data_files.h"
#include "frame/graphics.h"
#include "frame/heap.h"
#include "frame/program_exit.h"
#include "frame/random.h"
#include "frame/text_file.h"
#include "game/game_state.h"
#include "game/run_game.h"
#include "input/mouse.h"
#include "pictures/picture_bank.h"

namespace zomp {
namespace {

// The game globals' values at load.
void resetGameGlobals() {
  rotatingWheelX = 201;
  for (auto& cells : columnCells) std::fill(std::begin(cells), std::end(cells), 0);
  std::fill(std::begin(queueCount), std::end(queueCount), 0);
  leftStore = 0;
  rightStore = 0;
  rotationPhase = 0;
  rotatingColumn = 0;
  rotationStep = +1;
  flashColumn = 0;
  flashPhase = 0;
  flashColour = 0;
  score = 0;
  level = 1;
  levelPoints = 0;
  dropSeconds = 4;
  dropHundredths = 0;
  rotationLock = false;
  lampOn = false;
}

}  // namespace

void resetProgramState() {
  forgetMouseCursor();
  allFilesFound = true;
  (void)ioResult();  // reading the status clears it
  releasePictureBank();
  // Voids every block handed out before and returns the heap to its default size.
  resetHeap();
  SetFillStyle(solidFill, 15);
  SetColor(15);
  // This is the seed a new std::mt19937 starts with, so the draws repeat those of a generator
  // never seeded.
  seedRandomWith(std::mt19937::default_seed);
  // A task left from an earlier run would otherwise still run at the next forced end.
  setForcedEndTask(nullptr);
  setRunningGameState(nullptr);
  watchPlay(nullptr);
  resetGameGlobals();
}

}  // namespace zomp
