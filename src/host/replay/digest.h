#pragma once
// Digests that tell whether two runs saw the same things: the screen, and the picture files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frame/host.h"
#include "frame/language.h"

namespace zomp::replay {

// FNV-1a, 64 bits: enough to tell screens and files apart, no cryptography.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull);
std::uint64_t screenHash(const Screen& screen);

// The fifteen picture files of a language's set in the current directory, names and contents
// in a fixed order (a missing one counts as missing). The names are those of the set (the
// English set's pictures with words are in their folder), so the digest names its set.
std::uint64_t pictureDigest(Language set = gameLanguage);

// The language whose set of pictures in the current directory has this digest (a recording's
// `pictures`): the game's own first, so that a set found twice keeps it; none when neither
// has. A replay makes it the game's language before the program starts.
std::optional<Language> setWithDigest(std::uint64_t digest);

// best.dta of the current directory as stored; none when it is absent or no regular file. One
// larger than a recording carries (maxTableBytes) is kept as what the game reads of it
// (table_as_read.h), which takes one pass over it whatever its size.
std::optional<std::string> tableFile();

}  // namespace zomp::replay
