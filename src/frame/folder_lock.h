#pragma once
// A lock on a folder, held for the life of the object and by the system until the process
// ends, however it ends (kill -9 included): one copy of the game plays in a folder, and a
// replay's temporary folder is known to be in use.
#include <cstdint>
#include <string>

namespace zomp {

class FolderLock {
 public:
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return held_; }
  // Another holder has the lock: another process, or another lock of this one.
  // Otherwise, when it is not held, the folder was gone by the time it was locked, or it takes
  // no lock (a file system without locks).
  bool heldElsewhere() const;
  bool folderGone() const;

 private:
  std::intptr_t lock_ = 0;
  bool held_ = false;
  int error_ = 0;
};

}  // namespace zomp
