/*
 * Builds a replay's working folder and takes it away again. The constructor compares the digest of
 * the current directory's pictures with the recording's, makes a fresh temporary folder, shows the
 * data files in it, writes the recorded table and only then changes directory; the destructor goes
 * back and deletes. The current directory belongs to the whole process, so relative paths lead
 * elsewhere while the object lives.
 */
#include "host/replay/replay_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "frame/data_files.h"
#include "frame/file_names.h"
#include "frame/platform.h"
#include "host/replay/digest.h"

namespace zomp::replay {
namespace fs = std::filesystem;
namespace {

std::string lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for the negative values a
  // plain char may hold.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A fresh folder under the system's temporary folder (TMPDIR, or /tmp), only for this user.
fs::path makeReplayFolder() {
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  if (error) {
    throw RecordingError("cannot make a folder for the replay: the temporary folder (" +
                         platform::temporaryFolderInWords() + ") is unusable: " + error.message());
  }
  std::string pattern = nameOf(temporary / "zomp-replay-XXXXXX");
  if (!platform::makeFreshFolder(pattern)) {
    throw RecordingError("cannot make a folder for the replay in " + nameOf(temporary) + ": " +
                         std::strerror(errno));
  }
  return pathOf(pattern);
}

}  // namespace

ReplayFolder::ReplayFolder(const Recording& recording) : gameFolder_(fs::current_path()) {
  if (pictureDigest() != recording.pictures) {
    throw RecordingError(
        "the recording was made with other pictures than those of this folder; it would go "
        "astray");
  }
  folder_ = makeReplayFolder();
  const std::string table(dataFileNames[highScoreFileEntry]);
  const auto removeFolder = [this] {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  };
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(gameFolder_)) {
      const std::string key = lower(nameOf(entry.path().filename()));
      // The table is left out, so the player's own never shows here: the replay gets the recorded
      // one below, or none.
      if (key.size() < 4 || key.substr(key.size() - 4) != ".dta" || key == table) continue;
      platform::showFileAs(entry.path(), folder_ / entry.path().filename());
    }
    if (recording.table) {
      std::ofstream out(folder_ / table, std::ios::binary);
      out << *recording.table;
      out.close();  // a write that fails may show only when the buffer goes out
      if (!out) throw RecordingError("cannot write the replay's table");
    }
    fs::current_path(folder_);
  } catch (const fs::filesystem_error& error) {
    removeFolder();
    throw RecordingError(std::string("cannot set up the replay's folder: ") + error.what());
  } catch (...) {
    // The destructor does not run for a constructor that throws, so each failure after the folder
    // is made must remove it here.
    removeFolder();
    throw;
  }
}

ReplayFolder::~ReplayFolder() {
  std::error_code ignored;
  // Leaves the folder first, as some systems refuse to delete a current directory; error codes,
  // since a destructor must not throw.
  fs::current_path(gameFolder_, ignored);
  fs::remove_all(folder_, ignored);
}

}  // namespace zomp::replay
