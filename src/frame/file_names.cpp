#include "frame/file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace zomp {
namespace fs = std::filesystem;
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

bool entryExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

std::optional<std::string> resolveFileName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  if (entryExists(fs::path(name))) return std::string(name);
  std::error_code error;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    if (sameIgnoringCase(entry, name)) matches.push_back(std::move(entry));
  }
  if (matches.empty()) return std::nullopt;
  return *std::min_element(matches.begin(), matches.end());
}

std::string followLinks(const std::string& name) {
  fs::path path = name;
  std::error_code error;
  for (int hops = 0; hops < 40; ++hops) {
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path.string();
    const fs::path target = fs::read_symlink(path, error);
    if (error) return path.string();
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return {};
}

int findFirst(std::string_view name, int attributes) {
  const auto found = resolveFileName(name);
  if (!found) return noMoreFiles;
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(*found, error)) && !(attributes & directoryEntry)) {
    return noMoreFiles;
  }
  return 0;
}

}  // namespace zomp
