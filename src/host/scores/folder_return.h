#pragma once
// Back to the folder the process was in when this was made, however the work in another
// folder ended: the server reads its pictures, and a worker replays, in the game's folder.
#include <filesystem>
#include <system_error>

namespace zomp::scores {

struct FolderReturn {
  std::filesystem::path folder = std::filesystem::current_path();
  ~FolderReturn() {
    std::error_code ignored;
    std::filesystem::current_path(folder, ignored);
  }
};

}  // namespace zomp::scores
