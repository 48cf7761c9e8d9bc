#include "frame/file_replacement.h"

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "frame/file_names.h"
#include "frame/platform.h"
#include "frame/regular_file.h"

namespace zomp {
namespace {

using platform::EntryKind;

// A file of that name that an interrupted save left behind is replaced by a fresh one; a
// link or a hard-linked file of that name is never written through.
int createTemporary(const std::string& name) {
  if (platform::removeFile(name) != 0 && errno != ENOENT) return -1;
  return platform::createNewFile(name);
}

bool folderRefusesNewFiles(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

ReplacementStart failed(ReplacementStart start, std::string where) {
  start.error = errno;
  start.where = std::move(where);
  start.temporary.clear();
  if (start.fd >= 0) platform::closeFile(start.fd);
  start.fd = -1;
  return start;
}

// "best.tmp" for "best.dta", or "best.dta.tmp", beside the target; never the target itself.
std::string temporaryNameFor(const std::string& name, const std::string& target,
                             TemporaryName naming) {
  const std::filesystem::path folder = pathOf(target).parent_path();
  const std::filesystem::path leaf = pathOf(name).filename();
  std::string temporary =
      nameOf(folder / (naming == TemporaryName::replaceExtension ? leaf.stem() : leaf));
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
  platform::FileStatus old;
  const bool exists = platform::entryStatusOf(start.target, old) == 0;
  int oldFile = -1;
  // A kept file's name may hold a named pipe or a socket, which the rename replaces unopened;
  // a device is refused, and a regular file must be one that may be written.
  const bool opened =
      mayRewriteInPlace || old.kind == EntryKind::regular || old.kind == EntryKind::device;
  if (exists && opened) {
    oldFile = openRegularFile(start.target, /*forWriting=*/true, start.kind);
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
    if (oldFile >= 0) platform::closeFile(oldFile);
    errno = error;
    return failed(start, "creating " + start.temporary);
  }
  if (oldFile >= 0) {
    platform::closeFile(oldFile);
    if (platform::takeOver(start.fd, old) != 0) {
      const int error = errno;
      platform::removeFile(start.temporary);
      errno = error;
      return failed(start, "creating " + start.temporary);
    }
  }
  return start;
}

int rewriteInPlace(int fd, std::string_view text) {
  platform::FileStatus old;
  if (platform::statusOf(fd, old) != 0) return errno;
  const std::uint64_t size = text.size();
  // The room that the longer text needs first: a full disk or a file-size limit stops here,
  // before a byte of the old file is overwritten.
  if (size > old.size) {
    if (const int error = platform::reserveRoom(fd, old.size, size - old.size)) {
      platform::cutFile(fd, old.size);  // what room was taken goes back; the old text stays
      return error;
    }
  }
  for (std::size_t done = 0; done < text.size();) {
    const long n = platform::writeAt(fd, text.data() + done, text.size() - done, done);
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  if (size < old.size && platform::cutFile(fd, size) != 0) return errno;
  return platform::flushToDisk(fd) == 0 ? 0 : errno;
}

}  // namespace zomp
