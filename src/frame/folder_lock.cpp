/*
 * Takes the lock once, in the constructor, and keeps the error code to tell the reasons for
 * failure apart.
 */
#include "frame/folder_lock.h"

#include <cerrno>

#include "frame/platform.h"

namespace zomp {

FolderLock::FolderLock(const std::string& folder) : error_(platform::lockFolder(folder, lock_)) {
  held_ = error_ == 0;
}

FolderLock::~FolderLock() {
  // A lock that was refused is not released.
  if (held_) platform::unlockFolder(lock_);
}

bool FolderLock::heldElsewhere() const {
  return error_ == EWOULDBLOCK;
}

bool FolderLock::folderGone() const {
  return error_ == ENOENT;
}

}  // namespace zomp
