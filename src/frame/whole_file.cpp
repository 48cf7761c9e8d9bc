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

// Hands the stream's bytes on in pieces until its end or until `piece` returns false; false
// with `why` set when it cannot be read.
bool readPieces(int fd, const std::function<bool(std::string_view)>& piece, std::string& why) {
  char buffer[1 << 16];
  for (;;) {
    const long got = platform::readSome(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      why = std::strerror(errno);
      return false;
    }
    if (got == 0 || !piece({buffer, static_cast<std::size_t>(got)})) return true;
  }
}

// Reads to the end, refusing more than `cap` bytes; `bytes` is the room to read into.
std::optional<std::string> readAll(std::string bytes, int fd, std::size_t cap, std::string& why) {
  bool fits = true;
  const auto keep = [&](std::string_view piece) {
    // A file that grows while it is read stops at the cap like one that was large at once.
    fits = bytes.size() + piece.size() <= cap;
    if (fits) bytes += piece;
    return fits;
  };
  if (!readPieces(fd, keep, why)) return std::nullopt;
  if (!fits) {
    why = tooLarge(cap);
    return std::nullopt;
  }
  return bytes;
}

// The regular file at `path`, open for reading, or -1 with `why` set; `entry`, when given,
// receives its status.
int openToRead(const std::string& path, std::string& why, platform::FileStatus* entry = nullptr) {
  std::string_view kind;
  const int fd = openRegularFile(path, /*forWriting=*/false, kind, entry);
  if (fd < 0) why = kind.empty() ? std::strerror(errno) : std::string(kind);
  return fd;
}

}  // namespace

std::string sizeInWords(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

std::optional<std::string> readWholeStream(int fd, std::size_t cap, std::string& why) {
  platform::useBinaryMode(fd);
  return readAll({}, fd, cap, why);
}

std::optional<std::string> readWholeFile(const std::string& path, std::size_t cap,
                                         std::string& why) {
  platform::FileStatus entry;
  const int fd = openToRead(path, why, &entry);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  if (entry.size > cap) {
    why = tooLarge(cap);  // refused before a byte is read
  } else {
    std::string room;
    room.reserve(static_cast<std::size_t>(entry.size));
    bytes = readAll(std::move(room), fd, cap, why);
  }
  platform::closeFile(fd);
  return bytes;
}

bool readFileInPieces(const std::string& path, const std::function<bool(std::string_view)>& piece,
                      std::string& why) {
  const int fd = openToRead(path, why);
  if (fd < 0) return false;
  const bool read = readPieces(fd, piece, why);
  platform::closeFile(fd);
  return read;
}

}  // namespace zomp
