#include "frame/program_state.h"

#include <iostream>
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

void resetProgramState() {
  // A message that could not be written (a full disk, a file-size limit on the log) leaves
  // its stream failed, and every later message would be lost without a sign.
  std::cout.clear();
  std::cerr.clear();
  forgetMouseCursor();
  allFilesFound = true;
  (void)ioResult();  // reading the status clears it
  releasePictureBank();
  resetHeap();
  SetFillStyle(solidFill, 15);
  SetColor(15);
  seedRandomWith(std::mt19937::default_seed);
  setForcedEndTask(nullptr);
  setRunningGameState(nullptr);
  watchPlay(nullptr);
  restoreBoardVariablesAtLoad();
}

}  // namespace zomp
