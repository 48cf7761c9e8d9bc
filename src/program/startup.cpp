/*
 * Runs the program once from the file check to shutdown and turns its end into an exit code. A
 * ProgramExit thrown at any depth of the run ends up in runProgram, which returns its code.
 */
#include "program/startup.h"

#include <cstdint>

#include "frame/console.h"
#include "frame/data_files.h"
#include "frame/graphics.h"
#include "frame/heap.h"
#include "frame/program_exit.h"
#include "frame/random.h"
#include "game/run_game.h"
#include "input/mouse.h"
#include "pictures/picture_bank.h"
#include "pictures/picture_file.h"
#include "screens/title_screen.h"

namespace zomp {
namespace {

// Where the graphics driver was looked for first on the original machine.
constexpr const char* driverDirectory = "D:\\BP\\BGI";

void playFromStartToEnd() {
  clearTextScreen();
  if (checkDataFiles()) exitProgram(0);
  std::int16_t driver = detectAdapter, mode = 0;
  InitGraph(driver, mode, driverDirectory);
  // Needs graphics mode, since the images are drawn on the screen and captured from there.
  loadPictureBank();
  mouseReset();
  seedRandom();
  showTitleScreen();
  mouseHide();
  clearScreen(0);
  runGame();
  mouseHide();
  releasePictureBank();
  CloseGraph();
  exitProgram(0);
}

}  // namespace

int runProgram() {
  resetHeap();
  try {
    playFromStartToEnd();
  } catch (const ProgramExit& end) {
    // Keeps a task set during this run from staying behind after it.
    setForcedEndTask(nullptr);
    return end.code;
  }
  return 0;
}

}  // namespace zomp
