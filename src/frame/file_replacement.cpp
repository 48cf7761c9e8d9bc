#include "frame/file_replacement.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "frame/file_names.h"
#include "frame/platform.h"
#include "frame/regular_file.h"

namespace zomp {
namespace {

using platform::EntryKind;

// A temporary file is named "<target>.zomp-" and six letters or digits, then ".tmp": a marker no
// player gives a file of their own, so that only the game's leftovers are ever taken for such.
constexpr std::string_view marker = ".zomp-", ending = ".tmp";
constexpr std::size_t uniqueLength = 6;
constexpr std::string_view letters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool isTemporaryOf(const std::string& entry, const std::string& leaf) {
  const std::size_t head = leaf.size() + marker.size();
  return entry.size() == head + uniqueLength + ending.size() &&
         entry.compare(0, leaf.size(), leaf) == 0 &&
         entry.compare(leaf.size(), marker.size(), marker) == 0 &&
         entry.compare(head + uniqueLength, ending.size(), ending) == 0 &&
         std::all_of(entry.begin() + static_cast<long>(head),
                     entry.begin() + static_cast<long>(head + uniqueLength),
                     [](char c) { return letters.find(c) != std::string_view::npos; });
}

// What writers of the target that were killed or lost their power left beside it; the files of
// writers still at work are theirs and stay.
void removeLeftoversOf(const std::string& target) {
  const std::filesystem::path path = pathOf(target);
  const std::string leaf = nameOf(path.filename());
  const std::filesystem::path folder = path.parent_path();
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const std::filesystem::path name = entry->path().filename();
    if (isTemporaryOf(nameOf(name), leaf)) platform::removeAbandonedFile(nameOf(folder / name));
  }
}

// A fresh file of this writer's own, under a name that no other writer has.
int createOwnTemporary(const std::string& target, std::string& name) {
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + std::string(marker);
    for (std::size_t i = 0; i < uniqueLength; ++i) name += letters[pick(random)];
    name += ending;
    const int fd = platform::createOwnFile(name);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int writeAll(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const long n = platform::writeSome(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return platform::flushToDisk(fd) == 0 ? 0 : errno;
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

}  // namespace

std::string temporaryInWords(const std::string& target) {
  return target + std::string(marker) + std::string(uniqueLength, 'X') + std::string(ending);
}

ReplacementStart startReplacement(const std::string& file, const std::string& asked,
                                  bool mayRewriteInPlace) {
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
  removeLeftoversOf(start.target);
  start.fd = createOwnTemporary(start.target, start.temporary);
  if (start.fd < 0) {
    if (oldFile >= 0 && mayRewriteInPlace && folderRefusesNewFiles(errno)) {
      start.temporary.clear();
      start.fd = oldFile;  // untouched until rewriteInPlace
      return start;
    }
    const int error = errno;
    if (oldFile >= 0) platform::closeFile(oldFile);
    errno = error;
    return failed(start, "creating " + temporaryInWords(start.target));
  }
  if (oldFile >= 0) {
    platform::closeFile(oldFile);
    if (platform::takeOver(start.fd, old) != 0) {
      const int error = errno;
      platform::removeFile(start.temporary);
      errno = error;
      return failed(start, "creating " + temporaryInWords(start.target));
    }
  }
  return start;
}

ReplacementEnd finishReplacement(ReplacementStart& start, std::string_view bytes) {
  const int fd = std::exchange(start.fd, -1);
  if (start.temporary.empty()) {
    const int error = rewriteInPlace(fd, bytes);
    platform::closeFile(fd);
    return {error, false};
  }
  if (const int error = writeAll(fd, bytes)) {
    start.fd = fd;
    abandonReplacement(start);
    return {error, false};
  }
  if (const int error = platform::replaceOwnFile(fd, start.temporary, start.target)) {
    abandonReplacement(start);
    return {error, true};
  }
  start.temporary.clear();  // it is the target now
  return {};
}

// Closed first: Windows removes no open file.
void abandonReplacement(ReplacementStart& start) {
  if (start.fd >= 0) platform::closeFile(start.fd);
  start.fd = -1;
  if (!start.temporary.empty()) platform::removeFile(start.temporary);
  start.temporary.clear();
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
