#include "frame/data_files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "frame/console.h"
#include "frame/cp866.h"
#include "frame/file_names.h"
#include "frame/text_file.h"

namespace zomp {
namespace {

constexpr std::array<std::string_view, 20> allDataFileNames() {
  std::array<std::string_view, 20> names{};
  std::copy(checkedDataFiles.begin(), checkedDataFiles.end(), names.begin() + 1);
  names[highScoreFileEntry] = "best.dta";
  for (int pose = 0; pose < 3; ++pose) {
    names[firstWheelPoseEntry + pose] = names[1 + 6 + pose];  // kol_gor, kol_30, kol_60
  }
  return names;
}

// The folder the check looked in, for the player who started the game somewhere else.
std::string currentFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string(".") : nameOf(folder);
}

}  // namespace

const std::array<std::string_view, 20> dataFileNames = allDataFileNames();

bool allFilesFound = true;

bool checkDataFiles() {
  writeConsoleLine(toCp866(gameBanner));
  ioCheck();
  std::vector<std::string_view> missing;
  for (const std::string_view name : checkedDataFiles) {
    if (findFirst(name, anyEntry) != 0) {
      missing.push_back(name);
      allFilesFound = false;
    }
  }
  if (allFilesFound) return false;
  if (missing.size() == checkedDataFiles.size()) {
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
