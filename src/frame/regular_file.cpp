#include "frame/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zomp {
namespace {

// A directory keeps the plain error of the system (EISDIR); anything else is named.
int refuse(std::string_view& kind, mode_t mode) {
  if (S_ISDIR(mode)) {
    errno = EISDIR;
    return -1;
  }
  kind = nonRegularKind(mode);
  errno = EACCES;
  return -1;
}

}  // namespace

std::string_view nonRegularKind(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a file";
}

int openRegularFile(const std::string& path, int flags, std::string_view& kind) {
  kind = {};
  // A look first, so that a device is never even opened; then the same check on what was
  // opened, in case the entry changed in between. O_NONBLOCK keeps a pipe from waiting for
  // its other end.
  struct stat entry {};
  if (::stat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
    return refuse(kind, entry.st_mode);
  }
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (::fstat(fd, &entry) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  if (!S_ISREG(entry.st_mode)) {
    ::close(fd);
    return refuse(kind, entry.st_mode);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace zomp
