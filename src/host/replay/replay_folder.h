#pragma once
// A replay runs in a folder of its own: the pictures of the game's folder, and the table
// as the recording found it. So it shows the recorded game whatever the table holds today,
// and whatever the replayed program writes never reaches the player's best.dta. The folder
// is locked while the replay runs; a later replay removes those whose program is gone.
#include <filesystem>
#include <memory>

#include "frame/folder_lock.h"
#include "frame/language.h"

#include "host/replay/recording.h"

namespace zomp::replay {

class ReplayFolder {
 public:
  // Finds the set of pictures of the current directory the recording was made with, by its
  // digest, and makes its language the game's (throws RecordingError when neither set is
  // the recording's), then makes the replay's folder the current directory.
  explicit ReplayFolder(const Recording& recording);
  // The same with the language of the set, known to be the recording's: the pictures are not
  // read again (a server that replays one recording after another knows its sets' digests).
  ReplayFolder(const Recording& recording, Language set);
  ~ReplayFolder();  // back to the game's folder; the replay's folder is removed
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;

 private:
  std::filesystem::path gameFolder_;
  std::unique_ptr<FolderLock> lock_;  // released once the folder is removed
  std::filesystem::path folder_;
};

}  // namespace zomp::replay
