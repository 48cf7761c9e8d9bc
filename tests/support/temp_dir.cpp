#include "support/temp_dir.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

#include "fixtures/picture_writer.h"
#include "frame/file_names.h"
#include "frame/game_files.h"

namespace zomp::testing {
namespace fs = std::filesystem;

std::filesystem::path gameDirectory() {
  return ZOMP_GAME_DIR;
}

TempDir::TempDir() : previous_(fs::current_path()) {
  std::string pattern = (fs::temp_directory_path() / "zomp-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
  path_ = pattern;
  fs::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code error;
  // Leaves the directory before deleting it; the error_code forms keep the destructor from
  // throwing.
  fs::current_path(previous_, error);
  // Tests may leave read-only directories behind; open them up before removing.
  for (auto it = fs::recursive_directory_iterator(path_, error);
       !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
  }
  // The iterator yields only what lies below path_, so the top directory is opened up separately.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

void TempDir::copyGameData() const {
  // The game folder's best.dta is the table of whoever played there; tests start empty.
  fixtures::writeEmptyHighScores(path_ / "best.dta");
  for (const auto& entry : fs::directory_iterator(gameDirectory())) {
    if (entry.path().extension() == ".dta" && entry.path().filename() != "best.dta") {
      fs::copy_file(entry.path(), path_ / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
    }
  }
  // The English set's pictures with words, in their folder.
  const fs::path english = gameDirectory() / pathOf(englishFolder);
  fs::create_directories(path_ / pathOf(englishFolder));
  for (const auto& entry : fs::directory_iterator(english)) {
    fs::copy_file(entry.path(), path_ / pathOf(englishFolder) / entry.path().filename(),
                  fs::copy_options::overwrite_existing);
  }
}

}  // namespace zomp::testing
