#pragma once
// One copy of the game plays in a folder: two copies would each save the table they read at
// their start, and a name typed in one would be lost when the other saves. A replay plays in
// a folder of its own and claims none.
#include <memory>

#include "frame/folder_lock.h"

namespace zomp {

// Locks the current folder for this copy of the game, for the life of the lock returned.
// When another copy plays there, says so on the attached host's console as the file check
// does (the banner, the reason, and a wait for Enter, so that a player without a terminal
// reads it) and returns null: the host's main then ends with exit code 1. A folder that takes
// no lock (a file system without locks) lets the game play.
std::unique_ptr<FolderLock> claimGameFolder();

}  // namespace zomp
