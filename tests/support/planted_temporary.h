#pragma once
// Names of the kind the game gives its temporary files beside a target ("best.dta.zomp-Q3xk9a
// .tmp", see frame/file_replacement.h): one for a test that plants something there (a leftover
// of a killed write, or a link that must never be written through), and a look for any.
#include <filesystem>
#include <set>
#include <string>

namespace zomp::testing {

inline std::string plantedTemporary(const std::string& target) {
  return target + ".zomp-Pl4nt3.tmp";
}

// The names of `folder` that a temporary file of the game has.
inline std::set<std::string> temporariesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    const auto at = name.rfind(".zomp-");
    if (at != std::string::npos && name.size() == at + 6 + 6 + 4 &&
        name.compare(name.size() - 4, 4, ".tmp") == 0) {
      names.insert(name);
    }
  }
  return names;
}

}  // namespace zomp::testing
