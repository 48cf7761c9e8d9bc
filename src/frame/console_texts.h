#pragma once
// What the game writes on the console before graphics start, in each of its languages
// (UTF-8; the console takes them in code page 866).
#include <string_view>

#include "frame/language.h"

namespace zomp {

struct ConsoleTexts {
  std::string_view banner;       // the first line of every start
  std::string_view noFilesIn;    // ... the folder, when not one data file is there ...
  std::string_view startThere;   // ... and what to do about it
  std::string_view missingFile;  // before the name of each missing file
  std::string_view pressEnter;   // the last line before the wait for Enter
  std::string_view gameRunning;  // another copy plays in this folder already
};

inline constexpr ConsoleTexts russianConsoleTexts{
    .banner = "Сортировщик ZOMP :",
    .noFilesIn = "Файлы игры не найдены в каталоге ",
    .startThere = "; запустите игру из каталога, где они лежат",
    .missingFile = "В текущем каталоге не найден необходимый файл ",
    .pressEnter = "Press enter",
    .gameRunning = "Игра уже идёт в этом каталоге",
};

inline constexpr ConsoleTexts englishConsoleTexts{
    .banner = "ZOMP Sorter :",
    .noFilesIn = "The game's files are not in the directory ",
    .startThere = "; start the game from the directory that holds them",
    .missingFile = "Required file not found in the current directory: ",
    .pressEnter = "Press enter",
    .gameRunning = "The game is already running in this directory",
};

// The texts of the game's language.
inline const ConsoleTexts& consoleTexts() {
  return gameLanguage == Language::english ? englishConsoleTexts : russianConsoleTexts;
}

}  // namespace zomp
