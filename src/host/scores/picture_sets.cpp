#include "host/scores/picture_sets.h"

#include <stdexcept>

#include "host/replay/digest.h"

namespace zomp::scores {
namespace fs = std::filesystem;

std::vector<PictureSet> readPictureSets(
    const std::vector<std::pair<std::string, fs::path>>& folders) {
  std::vector<PictureSet> sets;
  const fs::path back = fs::current_path();
  for (const auto& [language, folder] : folders) {
    if (!fs::is_directory(folder)) {
      throw std::runtime_error("the pictures of " + language + ": " + folder.string() +
                               " is no folder");
    }
    fs::current_path(folder);
    const std::uint64_t digest = replay::pictureDigest();
    fs::current_path(back);
    sets.push_back({language, fs::absolute(folder), digest});
  }
  return sets;
}

const PictureSet* setOf(const std::vector<PictureSet>& sets, std::uint64_t digest) {
  for (const PictureSet& set : sets) {
    if (set.digest == digest) return &set;
  }
  return nullptr;
}

}  // namespace zomp::scores
