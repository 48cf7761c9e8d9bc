#include "frame/data_files.h"

#include <string>

#include "frame/console.h"
#include "frame/cp866.h"
#include "frame/file_names.h"
#include "frame/text_file.h"

namespace zomp {

const std::array<std::string_view, 20> dataFileNames = {
    "",           "mdispl.dta",  "zomp.dta",    "head.dta",   "sferes.dta",
    "menu.dta",   "time.dta",    "kol_gor.dta", "kol_30.dta", "kol_60.dta",
    "lose.dta",   "top_ten.dta", "quit.dta",    "help.dta",   "signs.dta",
    "stages.dta", "best.dta",    "kol_gor.dta", "kol_30.dta", "kol_60.dta",
};

bool allFilesFound = true;

bool checkDataFiles() {
  writeConsoleLine(toCp866("Сортировщик ZOMP :"));
  ioCheck();
  const std::string missing = toCp866("В текущем каталоге не найден необходимый файл ");
  for (int i = 1; i <= 15; ++i) {
    if (findFirst(dataFileNames[i], anyEntry) != 0) {
      writeConsoleLine(missing + std::string(dataFileNames[i]));
      ioCheck();
      allFilesFound = false;
    }
  }
  if (allFilesFound) return false;
  writeConsoleLine("Press enter");
  ioCheck();
  readConsoleLine();
  ioCheck();
  return true;
}

}  // namespace zomp
