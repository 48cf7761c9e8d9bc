#pragma once
// The sets of pictures a score server replays with, one a language: a recording names its
// pictures by their digest, and the set of that digest plays it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zomp::scores {

struct PictureSet {
  std::string language;          // "ru", "en"
  std::filesystem::path folder;  // the fifteen picture files
  std::uint64_t digest = 0;      // pictureDigest() of that folder
};

// Reads each folder's digest. Throws std::runtime_error for what is no folder.
std::vector<PictureSet> readPictureSets(
    const std::vector<std::pair<std::string, std::filesystem::path>>& folders);

// The set whose digest is `digest`, or nullptr.
const PictureSet* setOf(const std::vector<PictureSet>& sets, std::uint64_t digest);

}  // namespace zomp::scores
