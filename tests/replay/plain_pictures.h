#pragma once
// The pictures the replay fixtures are recorded with: each data file of the built game's size,
// all in one colour, the n-th file in colour n. New artwork leaves the fixtures valid.
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/game_files.h"
#include "support/temp_dir.h"

namespace zomp::testing {

inline void writePlainPictures(const std::filesystem::path& folder) {
  for (std::size_t i = 0; i < checkedPictures.size(); ++i) {
    const std::string name(checkedPictures[i].name);
    const auto n = i + 1;
    const auto size = std::filesystem::file_size(gameDirectory() / name);
    std::ofstream(folder / name, std::ios::binary) << std::string(size, static_cast<char>(n));
  }
}

}  // namespace zomp::testing
