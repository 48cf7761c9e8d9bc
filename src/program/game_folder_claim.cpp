#include "program/game_folder_claim.h"

#include "frame/console.h"
#include "frame/cp866.h"
#include "frame/data_files.h"

namespace zomp {

std::unique_ptr<FolderLock> claimGameFolder() {
  auto lock = std::make_unique<FolderLock>(".");
  if (!lock->heldElsewhere()) return lock;
  writeConsoleLine(toCp866(gameBanner));
  writeConsoleLine(toCp866("Игра уже идёт в этом каталоге"));
  writeConsoleLine("Press enter");
  // Whatever ends the wait (Enter, a closed window, a signal, the end of a script), this copy
  // does not play.
  try {
    readConsoleLine();
  } catch (...) {
  }
  return nullptr;
}

}  // namespace zomp
