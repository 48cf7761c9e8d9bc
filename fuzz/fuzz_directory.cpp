/*
 * Makes a fresh uniquely named directory under the system's temporary path, fills it with .dta
 * files on request, and makes it current until an exit handler deletes it.
 */
#include "fuzz_directory.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace zomp::fuzz {

namespace fs = std::filesystem;

namespace {
fs::path made;

void removeMade() {
  std::error_code ignored;
  fs::current_path(fs::temp_directory_path(), ignored);
  fs::remove_all(made, ignored);
}
}  // namespace

void enterFuzzDirectory(bool withGameData) {
  std::string pattern = (fs::temp_directory_path() / "zomp-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("zomp fuzz: cannot make a working directory");
    std::abort();
  }
  if (withGameData) {
    for (const auto& entry : fs::directory_iterator(ZOMP_GAME_DIR)) {
      const fs::path& file = entry.path();
      if (file.extension() == ".dta" && file.filename() != "best.dta") {
        fs::copy_file(file, fs::path(pattern) / file.filename());
      }
    }
  }
  // mkdtemp has already replaced the X's in place, so this is the real path.
  made = pattern;
  // abort() runs no exit handlers, so a failed run leaves its directory behind.
  std::atexit(removeMade);
  fs::current_path(pattern);
}

}  // namespace zomp::fuzz
