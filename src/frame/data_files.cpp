#include "frame/data_files.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "frame/console.h"
#include "frame/console_texts.h"
#include "frame/cp866.h"
#include "frame/file_names.h"
#include "frame/game_files.h"
#include "frame/text_file.h"

namespace zomp {
namespace {

// The folder the check looked in, for the player who started the game somewhere else.
std::string currentFolder() {
  // With an error code the call does not throw; a folder that cannot be told is shown as ".".
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string(".") : nameOf(folder);
}

}  // namespace

bool allFilesFound = true;

bool checkDataFiles() {
  const ConsoleTexts& texts = consoleTexts();
  writeConsoleLine(toCp866(texts.banner));
  ioCheck();
  std::vector<std::string> missing;
  for (const GamePicture& picture : checkedPictures) {
    std::string file = picture.path(gameLanguage);
    if (findFirst(file, anyEntry) != 0) {
      missing.push_back(std::move(file));
      allFilesFound = false;
    }
  }
  if (allFilesFound) return false;
  if (missing.size() == checkedPictures.size()) {
    // Started from the wrong folder: one line that says where it looked, not fifteen.
    writeConsoleLine(
        toCp866(std::string(texts.noFilesIn) + currentFolder() + std::string(texts.startThere)));
    ioCheck();
  } else {
    const std::string notFound = toCp866(texts.missingFile);
    for (const std::string& name : missing) {
      writeConsoleLine(notFound + name);
      ioCheck();
    }
  }
  writeConsoleLine(toCp866(texts.pressEnter));
  ioCheck();
  readConsoleLine();
  ioCheck();
  return true;
}

}  // namespace zomp
