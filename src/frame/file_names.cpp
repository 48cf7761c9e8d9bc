/*
 * Looks a name up by its exact spelling first and, failing that, scans the folder for entries that
 * differ only in letter case. findFirst builds on resolveFileName, which calls itself for the
 * folder part of a name. A folder that cannot be opened gives no match, not an exception.
 */
#include "frame/file_names.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace zomp {
namespace fs = std::filesystem;
namespace {

bool entryExists(const fs::path& path) {
  // The link itself is examined, so one whose target is gone still counts as an entry.
  std::error_code error;
  return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

fs::path pathOf(std::string_view name) {
  return fs::path(std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::string nameOf(const fs::path& path) {
  const std::u8string name = path.u8string();
  return std::string(name.begin(), name.end());
}

std::optional<std::string> resolveFileName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  if (entryExists(pathOf(name))) return std::string(name);
  // A name in a folder of the current directory ("en/Help.dta"): the folder is matched first.
  const std::size_t slash = name.rfind('/');
  std::string folder = ".", prefix;
  if (slash != std::string_view::npos) {
    // With a folder "en", the name "EN/Help.dta" gives the prefix "en/" and leaves "Help.dta" to
    // match inside it.
    const std::optional<std::string> found = resolveFileName(name.substr(0, slash));
    if (!found) return std::nullopt;
    folder = *found;
    prefix = *found + '/';
    name.remove_prefix(slash + 1);
  }
  std::error_code error;
  std::vector<std::string> matches;
  for (fs::directory_iterator it(pathOf(folder), error), end; !error && it != end;
       it.increment(error)) {
    std::string entry = nameOf(it->path().filename());
    if (sameNameIgnoringCase(entry, name)) matches.push_back(prefix + entry);
  }
  if (matches.empty()) return std::nullopt;
  // The smallest in byte order, so the result does not hang on the order of the directory:
  // "LOSE.DTA" comes before "Lose.dta".
  return *std::min_element(matches.begin(), matches.end());
}

std::string followLinks(const std::string& name) {
  fs::path path = pathOf(name);
  std::error_code error;
  // The limit on hops ends a loop of links, which then yields the empty name.
  for (int hops = 0; hops < 40; ++hops) {
    if (!fs::is_symlink(fs::symlink_status(path, error))) return nameOf(path);
    const fs::path target = fs::read_symlink(path, error);
    if (error) return nameOf(path);
    // A relative target counts from the folder of the link, not from the current directory.
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return {};
}

int findFirst(std::string_view name, int attributes) {
  const auto found = resolveFileName(name);
  if (!found) return noMoreFiles;
  std::error_code error;
  if (fs::is_directory(fs::symlink_status(pathOf(*found), error)) &&
      !(attributes & directoryEntry)) {
    return noMoreFiles;
  }
  return 0;
}

}  // namespace zomp
