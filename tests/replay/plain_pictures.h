#pragma once
// The pictures the replay fixtures are recorded with: each data file of the built game's size,
// all in one colour, the n-th file in colour n. New artwork leaves the fixtures valid.
#include <filesystem>
#include <fstream>
#include <string>

#include "frame/data_files.h"
#include "support/temp_dir.h"

namespace zomp::testing {

inline void writePlainPictures(const std::filesystem::path& folder) {
  for (int n = 1; n <= 15; ++n) {
    const std::string name(dataFileNames[n]);
    const auto size = std::filesystem::file_size(gameDirectory() / name);
    std::ofstream(folder / name, std::ios::binary) << std::string(size, static_cast<char>(n));
  }
}

}  // namespace zomp::testing
