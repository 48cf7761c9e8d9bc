#include "frame/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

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

// "best.tmp" for "best.dta", beside the target; never the target itself.
std::string temporaryNameFor(const std::string& name, const std::string& target) {
  const std::filesystem::path folder = std::filesystem::path(target).parent_path();
  std::string temporary = (folder / std::filesystem::path(name).filename().stem()).string();
  temporary += ".tmp";
  return temporary == target ? target + ".tmp" : temporary;
}

}  // namespace

ReplacementStart startReplacement(const std::string& file, const std::string& asked) {
  ReplacementStart start;
  start.target = followLinks(file);
  if (start.target.empty()) {
    errno = ELOOP;
    return failed(start, "opening " + asked);
  }
  struct stat old {};
  const bool exists = ::lstat(start.target.c_str(), &old) == 0;
  int oldFile = -1;
  if (exists) {
    oldFile = openRegularFile(start.target, O_WRONLY, start.kind);
    if (oldFile < 0) return failed(start, "opening " + asked);
  }
  start.temporary = temporaryNameFor(asked, start.target);
  start.fd = createTemporary(start.temporary);
  if (start.fd < 0) {
    if (exists && folderRefusesNewFiles(errno)) {
      start.temporary.clear();
      start.fd = oldFile;
      if (::ftruncate(start.fd, 0) != 0) return failed(start, "writing " + asked);
      return start;
    }
    const std::string where = "creating " + start.temporary;
    if (oldFile >= 0) ::close(oldFile);
    return failed(start, where);
  }
  if (exists) {
    ::close(oldFile);
    // Owner first: changing it may clear a set-group bit that the mode then puts back. An owner
    // that this user may not give stays as it is.
    [[maybe_unused]] const int ownerGiven = ::fchown(start.fd, old.st_uid, old.st_gid);
    if (::fchmod(start.fd, old.st_mode & 07777) != 0) {
      const int error = errno;
      ::unlink(start.temporary.c_str());
      errno = error;
      return failed(start, "creating " + temporaryNameFor(asked, start.target));
    }
  }
  return start;
}

}  // namespace zomp
