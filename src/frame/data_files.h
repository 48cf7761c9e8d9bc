#pragma once
// The check at start-up of the data files the game needs in its directory (game_files.h).
#include <string_view>

namespace zomp {

extern bool allFilesFound;

// Prints the banner, reports the missing files of the game's language and waits for Enter if any is
// missing: one line for each, or, when not one of them is there, a single line that names the
// folder. Returns true when the program must stop.
bool checkDataFiles();

}  // namespace zomp
