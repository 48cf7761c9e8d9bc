/*
 * Reads a whole regular file into a string in pieces of 4096 bytes, or tells why it could not.
 */
#include "host/replay/file_bytes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "frame/regular_file.h"

namespace zomp::replay {

std::optional<std::string> regularFileBytes(const std::string& path, std::string* why) {
  std::string_view kind;
  const int fd = openRegularFile(path, O_RDONLY, kind);
  std::string bytes;
  ssize_t got = -1;
  if (fd >= 0) {
    char buffer[4096];
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, std::size_t(got));
  }
  // Saved before close, which may set errno itself.
  const int error = errno;
  if (fd >= 0) ::close(fd);
  // Zero means the end of the file was reached; a failed open leaves the initial -1.
  if (got == 0) return bytes;
  if (why) *why = kind.empty() ? std::strerror(error) : std::string(kind);
  return std::nullopt;
}

}  // namespace zomp::replay
