#pragma once
// A whole file as bytes, for comparing tables, dumps and recordings.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zomp::testing {

inline std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace zomp::testing
