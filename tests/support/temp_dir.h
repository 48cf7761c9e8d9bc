#pragma once
// A fresh directory for one test, made the current directory while the object lives.
#include <filesystem>

namespace zomp::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Copies the built game's pictures (the English set in its folder) into the directory,
  // with an empty best.dta.
  void copyGameData() const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The directory of the built game, with its programs and data files.
std::filesystem::path gameDirectory();

}  // namespace zomp::testing
