#include "program/program_state.h"

#include <iostream>
#include <random>

#include "frame/data_files.h"
#include "frame/graphics.h"
#include "frame/heap.h"
#include "frame/language.h"
#include "frame/program_exit.h"
#include "frame/random.h"
#include "frame/text_file.h"
#include "game/game_state.h"
#include "game/run_game.h"
#include "input/mouse.h"
#include "pictures/picture_bank.h"

namespace zomp {

const std::vector<StateReset>& programStateResets() {
  static const std::vector<StateReset> resets = {
      // A message that could not be written (a full disk, a file-size limit on the log)
      // leaves its stream failed, and every later message would be lost without a sign.
      {"the console streams",
       [] {
         std::cout.clear();
         std::cerr.clear();
       }},
      {"the mouse cursor", forgetMouseCursor},
      {"the file check", [] { allFilesFound = true; }},
      {"the game's language", [] { gameLanguage = Language::russian; }},
      {"the file-service status", [] { (void)ioResult(); }},  // reading it clears it
      {"the picture bank", releasePictureBank},
      {"the heap", [] { resetHeap(); }},
      {"the drawing settings",
       [] {
         SetFillStyle(solidFill, 15);
         SetColor(15);
       }},
      {"the random generator", [] { seedRandomWith(std::mt19937::default_seed); }},
      {"the forced-end task", [] { setForcedEndTask(nullptr); }},
      {"the game loop's record", [] { setRunningGameState(nullptr); }},
      {"the play watcher", [] { watchPlay(nullptr); }},
      {"the board", restoreBoardVariablesAtLoad},
  };
  return resets;
}

void resetProgramState() {
  for (const StateReset& module : programStateResets()) module.reset();
}

}  // namespace zomp
