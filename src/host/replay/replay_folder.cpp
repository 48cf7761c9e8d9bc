#include "host/replay/replay_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "frame/data_files.h"
#include "host/replay/digest.h"

namespace zomp::replay {
namespace fs = std::filesystem;
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A fresh folder under the system's temporary folder (TMPDIR, or /tmp), only for this user.
fs::path makeReplayFolder() {
  const char* asked = std::getenv("TMPDIR");
  const std::string named = asked && *asked ? std::string("TMPDIR=") + asked : "/tmp";
  std::error_code error;
  const fs::path temporary = fs::temp_directory_path(error);
  if (error) {
    throw RecordingError("cannot make a folder for the replay: the temporary folder (" + named +
                         ") is unusable: " + error.message());
  }
  std::string pattern = (temporary / "zomp-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    throw RecordingError("cannot make a folder for the replay in " + temporary.string() + ": " +
                         std::strerror(errno));
  }
  return pattern;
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
      const std::string name = entry.path().filename().string();
      const std::string key = lower(name);
      if (key.size() < 4 || key.substr(key.size() - 4) != ".dta" || key == table) continue;
      fs::create_symlink(entry.path(), folder_ / name);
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
    removeFolder();
    throw;
  }
}

ReplayFolder::~ReplayFolder() {
  std::error_code ignored;
  fs::current_path(gameFolder_, ignored);
  fs::remove_all(folder_, ignored);
}

}  // namespace zomp::replay
