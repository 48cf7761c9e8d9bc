#include "frame/whole_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "frame/platform.h"
#include "frame/regular_file.h"

namespace zomp {
namespace {

std::string tooLarge(std::size_t cap) {
  return "it is larger than " + sizeInWords(cap);
}

std::optional<std::string> readInto(std::string bytes, int fd, std::size_t cap, std::string& why) {
  char buffer[1 << 16];
  for (;;) {
    const long got = platform::readSome(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    if (got == 0) return bytes;
    // A file that grows while it is read stops at the cap like one that was large at once.
    if (bytes.size() + static_cast<std::size_t>(got) > cap) {
      why = tooLarge(cap);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

std::string sizeInWords(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

std::optional<std::string> readWholeStream(int fd, std::size_t cap, std::string& why) {
  platform::useBinaryMode(fd);
  return readInto({}, fd, cap, why);
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t cap,
                                         std::string& why) {
  std::string_view kind;
  const int fd = openRegularFile(path, /*forWriting=*/false, kind);
  if (fd < 0) {
    why = kind.empty() ? std::strerror(errno) : std::string(kind);
    return std::nullopt;
  }
  platform::FileStatus entry;
  std::optional<std::string> bytes;
  if (platform::statusOf(fd, entry) != 0) {
    why = std::strerror(errno);
  } else if (entry.size > cap) {
    why = tooLarge(cap);  // refused before a byte is read
  } else {
    std::string room;
    room.reserve(static_cast<std::size_t>(entry.size));
    bytes = readInto(std::move(room), fd, cap, why);
  }
  platform::closeFile(fd);
  return bytes;
}

}  // namespace zomp
