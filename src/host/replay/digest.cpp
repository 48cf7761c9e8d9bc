#include "host/replay/digest.h"

#include "frame/data_files.h"
#include "frame/file_names.h"
#include "host/replay/file_bytes.h"

namespace zomp::replay {
namespace {

std::optional<std::string> fileBytes(std::string_view name) {
  // The game itself refuses a pipe or a device in a data file's place, with its own message.
  const std::optional<std::string> found = resolveFileName(name);
  if (!found) return std::nullopt;
  return regularFileBytes(*found);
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
  for (const std::string_view name : checkedDataFiles) {
    const std::optional<std::string> bytes = fileBytes(name);
    hash = fnv1a(name, hash);
    hash = fnv1a(bytes ? std::to_string(bytes->size()) + ":" + *bytes : "missing", hash);
  }
  return hash;
}

std::optional<std::string> tableFile() {
  return fileBytes(dataFileNames[highScoreFileEntry]);
}

}  // namespace zomp::replay
