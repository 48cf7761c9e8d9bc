#include "program/game_folder_claim.h"

#include "frame/console.h"
#include "frame/console_texts.h"
#include "frame/cp866.h"

namespace zomp {

std::unique_ptr<FolderLock> claimGameFolder() {
  auto lock = std::make_unique<FolderLock>(".");
  if (!lock->heldElsewhere()) return lock;
  const ConsoleTexts& texts = consoleTexts();
  writeConsoleLine(toCp866(texts.banner));
  writeConsoleLine(toCp866(texts.gameRunning));
  writeConsoleLine(toCp866(texts.pressEnter));
  // Whatever ends the wait (Enter, a closed window, a signal, the end of a script), this copy
  // does not play.
  try {
    readConsoleLine();
  } catch (...) {
  }
  return nullptr;
}

}  // namespace zomp
