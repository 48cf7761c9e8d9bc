/*
 * Writes the new content to a temporary file, flushes and closes it, and only then renames it over
 * the target. The first error number met is turned into words, and a failure after the start
 * removes the temporary file.
 */
#include "frame/kept_file.h"

#include <cerrno>
#include <cstring>

#include "frame/file_rename.h"
#include "frame/file_replacement.h"
#include "frame/platform.h"

namespace zomp {
namespace {

int writeAll(int fd, std::string_view bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const long n = platform::writeSome(fd, bytes.data() + done, bytes.size() - done);
    // The call was interrupted before it wrote anything, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    // A count of 0 sets no errno; EIO stands in for it, and the loop cannot spin without progress.
    if (n <= 0) return n < 0 ? errno : EIO;
    done += static_cast<std::size_t>(n);
  }
  return platform::flushToDisk(fd) == 0 ? 0 : errno;
}

}  // namespace

std::string writeKeptFile(const std::string& file, std::string_view bytes) {
  const ReplacementStart start =
      startReplacement(file, file, TemporaryName::addExtension, /*mayRewriteInPlace=*/false);
  if (start.fd < 0) {
    std::string why = start.where;
    if (!start.kind.empty()) why += " (" + std::string(start.kind) + ")";
    return why + ": " + std::strerror(start.error);
  }
  int error = writeAll(start.fd, bytes);
  // Closed even after a failed write, whose error is then kept over one from closing.
  if (platform::closeFile(start.fd) != 0 && error == 0) error = errno;
  std::string why;
  if (error != 0) {
    why = "writing " + start.temporary + ": " + std::strerror(error);
  } else if ((error = renameDurably(start.temporary, start.target)) != 0) {
    why = "renaming " + start.temporary + " to " + start.target + ": " + std::strerror(error);
  }
  // The words are made before the temporary file goes, whose removal may change errno.
  if (!why.empty()) platform::removeFile(start.temporary);
  return why;
}

}  // namespace zomp
