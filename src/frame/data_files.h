#pragma once
// The data files the game needs in its directory, and their check at start-up.
#include <array>
#include <string_view>

namespace zomp {

// 1 to 15: the files tested at start-up; 16: the high-score file; 17 to 19: the wheel
// pictures once more, the names the picture bank loads them under. Index 0 is unused.
extern const std::array<std::string_view, 20> dataFileNames;

extern bool allFilesFound;

// Prints the banner, reports every missing file and waits for Enter if any is missing.
// Returns true when the program must stop.
bool checkDataFiles();

}  // namespace zomp
