#include "frame/regular_file.h"

#include <cerrno>

namespace zomp {
namespace {

using platform::EntryKind;

// A directory keeps the plain error of the system (EISDIR); anything else is named.
int refuse(std::string_view& kind, EntryKind found) {
  if (found == EntryKind::directory) {
    errno = EISDIR;
    return -1;
  }
  kind = nonRegularKind(found);
  errno = EACCES;
  return -1;
}

}  // namespace

std::string_view nonRegularKind(EntryKind kind) {
  switch (kind) {
    case EntryKind::regular: return {};
    case EntryKind::directory: return "a directory";
    case EntryKind::pipe: return "a named pipe";
    case EntryKind::socket: return "a socket";
    case EntryKind::device: return "a device";
    case EntryKind::other: break;
  }
  return "not a file";
}

int openRegularFile(const std::string& path, bool forWriting, std::string_view& kind,
                    platform::FileStatus* opened) {
  kind = {};
  // A look first, so that a device is never even opened; then the same check on what was
  // opened, in case the entry changed in between.
  platform::FileStatus entry;
  if (platform::statusOf(path, entry) == 0 && entry.kind != EntryKind::regular) {
    return refuse(kind, entry.kind);
  }
  const int fd = platform::openWithoutWaiting(path, forWriting);
  if (fd < 0) return -1;
  if (platform::statusOf(fd, entry) != 0) {
    const int error = errno;
    platform::closeFile(fd);
    errno = error;
    return -1;
  }
  if (entry.kind != EntryKind::regular) {
    platform::closeFile(fd);
    return refuse(kind, entry.kind);
  }
  platform::readyFile(fd);
  if (opened) *opened = entry;
  return fd;
}

}  // namespace zomp
