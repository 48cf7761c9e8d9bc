#pragma once
// The data files the game needs in its directory, and their check at start-up.
#include <array>
#include <string_view>

#include "frame/data_file_names.h"

namespace zomp {

// 1 to 15: the files tested at start-up (checkedDataFiles); 16: the high-score file; 17 to
// 19: the wheel pictures once more, the names the picture bank loads them under. Index 0 is
// unused.
inline constexpr int highScoreFileEntry = 16;
inline constexpr int firstWheelPoseEntry = 17;
extern const std::array<std::string_view, 20> dataFileNames;

// The first line of every start, before the file check (UTF-8).
inline constexpr std::string_view gameBanner = "Сортировщик ZOMP :";

extern bool allFilesFound;

// Prints the banner, reports the missing files and waits for Enter if any is missing: one
// line for each, or, when not one of them is there, a single line that names the folder.
// Returns true when the program must stop.
bool checkDataFiles();

}  // namespace zomp
