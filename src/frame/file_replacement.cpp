#include "frame/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "frame/file_names.h"
#include "frame/regular_file.h"

namespace zomp {
namespace {

// A file of that name that an interrupted save left behind is replaced by a fresh one; a
// link or a hard-linked file of that name is never written through.
int createTemporary(const std::string& name) {
  if (::unlink(name.c_str()) != 0 && errno != ENOENT) return -1;
  return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

bool folderRefusesNewFiles(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

ReplacementStart failed(ReplacementStart start, std::string where) {
  start.error = errno;
  start.where = std::move(where);
  start.temporary.clear();
  if (start.fd >= 0) ::close(start.fd);
  start.fd = -1;
  return start;
}

// "best.tmp" for "best.dta", or "best.dta.tmp", beside the target; never the target itself.
std::string temporaryNameFor(const std::string& name, const std::string& target,
                             TemporaryName naming) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  const std::filesystem::path leaf = std::filesystem::path(name).filename();
  std::string temporary =
      (folder / (naming == TemporaryName::replaceExtension ? leaf.stem() : leaf)).string();
  temporary += ".tmp";
  return temporary == target ? target + ".tmp" : temporary;
}

}  // namespace

ReplacementStart startReplacement(const std::string& file, const std::string& asked,
                                  TemporaryName naming, bool mayRewriteInPlace) {
  ReplacementStart start;
  start.target = followLinks(file);
  if (start.target.empty()) {
    errno = ELOOP;
    return failed(start, "opening " + asked);
  }
  struct stat old {};
  const bool exists = ::lstat(start.target.c_str(), &old) == 0;
  int oldFile = -1;
  // A kept file's name may hold a named pipe or a socket, which the rename replaces unopened;
  // a device is refused, and a regular file must be one that may be written.
  const bool opened =
      mayRewriteInPlace || S_ISREG(old.st_mode) || S_ISCHR(old.st_mode) || S_ISBLK(old.st_mode);
  if (exists && opened) {
    oldFile = openRegularFile(start.target, O_WRONLY, start.kind);
    if (oldFile < 0) return failed(start, "opening " + asked);
  }
  start.temporary = temporaryNameFor(asked, start.target, naming);
  start.fd = createTemporary(start.temporary);
  if (start.fd < 0) {
    if (oldFile >= 0 && mayRewriteInPlace && folderRefusesNewFiles(errno)) {
      start.temporary.clear();
      start.fd = oldFile;  // untouched until rewriteInPlace
      return start;
    }
    const int error = errno;
    if (oldFile >= 0) ::close(oldFile);
    errno = error;
    return failed(start, "creating " + start.temporary);
  }
  if (oldFile >= 0) {
    ::close(oldFile);
    // Owner first: changing it may clear a set-group bit that the mode then puts back. An owner
    // that this user may not give stays as it is.
    [[maybe_unused]] const int ownerGiven = ::fchown(start.fd, old.st_uid, old.st_gid);
    if (::fchmod(start.fd, old.st_mode & 07777) != 0) {
      const int error = errno;
      ::unlink(start.temporary.c_str());
      errno = error;
      return failed(start, "creating " + start.temporary);
    }
  }
  return start;
}

int rewriteInPlace(int fd, std::string_view text) {
  struct stat old {};
  if (::fstat(fd, &old) != 0) return errno;
  const auto size = static_cast<off_t>(text.size());
  // The room that the longer text needs first: a full disk or a file-size limit stops here,
  // before a byte of the old file is overwritten.
  if (size > old.st_size) {
    if (const int error = ::posix_fallocate(fd, old.st_size, size - old.st_size)) {
      [[maybe_unused]] const int restored = ::ftruncate(fd, old.st_size);
      return error;
    }
  }
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n =
        ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  if (size < old.st_size && ::ftruncate(fd, size) != 0) return errno;
  return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace zomp
