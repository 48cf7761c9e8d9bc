#include "host/replay/replay_folder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "frame/file_names.h"
#include "frame/folder_lock.h"
#include "frame/game_files.h"
#include "frame/language.h"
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

constexpr std::string_view replayFolderStem = "zomp-replay-";
constexpr std::size_t uniqueLength = 6;  // the XXXXXX of the folder's pattern

// A name that a replay's folder has: the stem and six letters or digits.
bool isReplayFolderName(const std::string& name) {
  return name.size() == replayFolderStem.size() + uniqueLength &&
         name.compare(0, replayFolderStem.size(), replayFolderStem) == 0 &&
         std::all_of(name.begin() + replayFolderStem.size(), name.end(),
                     [](unsigned char c) { return std::isalnum(c); });
}

// The folders of replays whose program is gone (killed, or the machine went down): their lock
// is free. Only this user's own folders of that name are looked at, never a link, and never
// `own`, the one just made (a page's locks hold nothing against the page itself).
void removeStaleReplayFolders(const fs::path& temporary, const fs::path& own) {
  std::error_code error;
  for (fs::directory_iterator entry(temporary, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path folder = entry->path();
    if (!isReplayFolderName(nameOf(folder.filename())) || !platform::isOwnFolder(folder) ||
        folder == own)
      continue;
    const FolderLock lock(nameOf(folder));
    std::error_code ignored;
    if (lock.held()) fs::remove_all(folder, ignored);
  }
}

// A fresh folder under the system's temporary folder (TMPDIR, or /tmp), only for this user,
// locked at once: another start that removed it before the lock makes this one take another.
fs::path makeReplayFolder(std::unique_ptr<FolderLock>& lock) {
  std::error_code error;
  const fs::path temporary = platform::temporaryFolder(error);
  if (error) {
    throw RecordingError("cannot make a folder for the replay: the temporary folder (" +
                         platform::temporaryFolderInWords() + ") is unusable: " + error.message());
  }
  for (int attempt = 0;; ++attempt) {
    std::string pattern = nameOf(temporary / replayFolderStem) + std::string(uniqueLength, 'X');
    if (!platform::makeFreshFolder(pattern)) {
      throw RecordingError("cannot make a folder for the replay in " + nameOf(temporary) + ": " +
                           std::strerror(errno));
    }
    lock = std::make_unique<FolderLock>(pattern);
    // Held elsewhere: a sweeping start has it and removes it.
    if (attempt < 100 && (lock->folderGone() || lock->heldElsewhere())) continue;
    removeStaleReplayFolders(temporary, pathOf(pattern));
    return pathOf(pattern);
  }
}

// The picture files of `from` (no table) shown in `to`.
void showPictures(const fs::path& from, const fs::path& to, const std::string& table) {
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    const std::string key = lower(nameOf(entry.path().filename()));
    if (key.size() < 4 || key.substr(key.size() - 4) != ".dta" || key == table) continue;
    platform::showFileAs(entry.path(), to / entry.path().filename());
  }
}

// The language whose set of pictures in this folder the recording was made with.
Language setOfRecording(const Recording& recording) {
  const std::optional<Language> set = setWithDigest(recording.pictures);
  if (!set) {
    throw RecordingError(
        "the recording was made with other pictures than those of this folder, in neither "
        "language; it would go astray");
  }
  return *set;
}

}  // namespace

ReplayFolder::ReplayFolder(const Recording& recording)
    : ReplayFolder(recording, setOfRecording(recording)) {}

ReplayFolder::ReplayFolder(const Recording& recording, Language set)
    : gameFolder_(fs::current_path()) {
  gameLanguage = set;
  folder_ = makeReplayFolder(lock_);
  const std::string table(highScoreFileName);
  const auto removeFolder = [this] {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  };
  try {
    showPictures(gameFolder_, folder_, table);
    if (const std::optional<std::string> english = resolveFileName(englishFolder);
        gameLanguage == Language::english && english) {
      fs::create_directory(folder_ / pathOf(englishFolder));
      showPictures(gameFolder_ / pathOf(*english), folder_ / pathOf(englishFolder), table);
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
  // Leaves the folder first, as some systems refuse to delete a current directory; error codes,
  // since a destructor must not throw.
  fs::current_path(gameFolder_, ignored);
  fs::remove_all(folder_, ignored);
}

}  // namespace zomp::replay
