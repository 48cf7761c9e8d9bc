#include "host/replay/digest.h"

#include <fcntl.h>
#include <unistd.h>

#include "frame/data_files.h"
#include "frame/file_names.h"
#include "frame/regular_file.h"

namespace zomp::replay {
namespace {

std::optional<std::string> fileBytes(std::string_view name) {
  const std::optional<std::string> found = resolveFileName(name);
  if (!found) return std::nullopt;
  // Only a regular file is read: a named pipe or a device in a data file's place must not
  // hold up the start, and the game itself refuses it with its own message later.
  std::string_view kind;
  const int fd = openRegularFile(*found, O_RDONLY, kind);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, std::size_t(got));
  ::close(fd);
  if (got < 0) return std::nullopt;
  return bytes;
}

}  // namespace

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash) {
  for (const unsigned char c : bytes) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::uint64_t screenHash(const Screen& screen) {
  return fnv1a({reinterpret_cast<const char*>(screen.pixels.data()), screen.pixels.size()});
}

std::uint64_t pictureDigest() {
  std::uint64_t hash = fnv1a("pictures");
  for (int i = 1; i <= 15; ++i) {
    const std::optional<std::string> bytes = fileBytes(dataFileNames[i]);
    hash = fnv1a(dataFileNames[i], hash);
    hash = fnv1a(bytes ? std::to_string(bytes->size()) + ":" + *bytes : "missing", hash);
  }
  return hash;
}

std::optional<std::string> tableFile() {
  return fileBytes(dataFileNames[16]);
}

}  // namespace zomp::replay
