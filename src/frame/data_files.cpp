#include "frame/data_files.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "frame/console.h"
#include "frame/cp866.h"
#include "frame/file_names.h"
#include "frame/game_files.h"
#include "frame/text_file.h"

namespace zomp {
namespace {

// The folder the check looked in, for the player who started the game somewhere else.
std::string currentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string(".") : nameOf(folder);
}

}  // namespace

bool allFilesFound = true;

bool checkDataFiles() {
  writeConsoleLine(toCp866(gameBanner));
  ioCheck();
  std::vector<std::string_view> missing;
  for (const GamePicture& picture : checkedPictures) {
    if (findFirst(picture.name, anyEntry) != 0) {
      missing.push_back(picture.name);
      allFilesFound = false;
    }
  }
  if (allFilesFound) return false;
  if (missing.size() == checkedPictures.size()) {
    // Started from the wrong folder: one line that says where it looked, not fifteen.
    writeConsoleLine(toCp866("Файлы игры не найдены в каталоге " + currentFolder() +
                             "; запустите игру из каталога, где они лежат"));
    ioCheck();
  } else {
    const std::string notFound = toCp866("В текущем каталоге не найден необходимый файл ");
    for (const std::string_view name : missing) {
      writeConsoleLine(notFound + std::string(name));
      ioCheck();
    }
  }
  writeConsoleLine("Press enter");
  ioCheck();
  readConsoleLine();
  ioCheck();
  return true;
}

}  // namespace zomp
