#include "host/replay/digest.h"

#include "frame/file_names.h"
#include "frame/game_files.h"
#include "frame/whole_file.h"
#include "host/replay/recording.h"
#include "host/replay/table_as_read.h"

namespace zomp::replay {
namespace {

// The largest picture file: a whole screen of pixels with room to spare.
constexpr std::size_t maxPictureBytes = 16u << 20;

std::optional<std::string> fileBytes(std::string_view name, std::size_t cap) {
  // The game itself refuses a pipe or a device in a data file's place, with its own message.
  const std::optional<std::string> found = resolveFileName(name);
  if (!found) return std::nullopt;
  std::string why;
  return readWholeFile(*found, cap, why);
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

std::uint64_t pictureDigest(Language set) {
  std::uint64_t hash = fnv1a("pictures");
  for (const GamePicture& picture : checkedPictures) {
    const std::string name = picture.path(set);
    const std::optional<std::string> bytes = fileBytes(name, maxPictureBytes);
    hash = fnv1a(name, hash);
    hash = fnv1a(bytes ? std::to_string(bytes->size()) + ":" + *bytes : "missing", hash);
  }
  return hash;
}

std::optional<Language> setWithDigest(std::uint64_t digest) {
  for (const Language set : {gameLanguage, Language::russian, Language::english}) {
    if (pictureDigest(set) == digest) return set;
  }
  return std::nullopt;
}

std::optional<std::string> tableFile() {
  const std::optional<std::string> found = resolveFileName(highScoreFileName);
  if (!found) return std::nullopt;
  // A table of a table's size is carried as it is; of a larger one, what the game reads of it,
  // read in one pass without holding it.
  std::string bytes, why;
  TableAsRead asRead;
  bool large = false;
  const auto take = [&](std::string_view piece) {
    if (!large && bytes.size() + piece.size() <= maxTableBytes) {
      bytes += piece;
      return true;
    }
    if (!large) {
      large = true;
      asRead.feed(bytes);
      bytes.clear();
    }
    asRead.feed(piece);
    return !asRead.done();
  };
  if (!readFileInPieces(*found, take, why)) return std::nullopt;
  return large ? asRead.finish() : bytes;
}

}  // namespace zomp::replay
