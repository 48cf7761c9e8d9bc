#pragma once
// The pictures a score server replays with: a game's folder, as the game keeps it, with its
// Russian set and, where the folder holds the English pictures, its English set. A recording
// names its set by its digest; the set of that digest, in its language, plays it. The digests
// are read once: the pictures do not change while the server runs.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "frame/language.h"

namespace zomp::scores {

struct PictureSet {
  Language language = Language::russian;
  std::uint64_t digest = 0;  // pictureDigest(language) of the folder
};

struct PictureSets {
  std::filesystem::path folder;  // the game's folder, absolute
  std::vector<PictureSet> sets;  // Russian first

  // The set whose digest is `digest`, or nothing.
  std::optional<Language> languageOf(std::uint64_t digest) const;
};

// The sets of `folder`. Throws std::runtime_error for what is no folder, or one that lacks a
// picture of the Russian set.
PictureSets readPictureSets(const std::filesystem::path& folder);

}  // namespace zomp::scores
