#pragma once
// The page's files (the web build) served from the score server's own origin. The files are
// found once, at start: a request names one of them by its path or gets nothing, so no part
// of a request ever becomes a path of the file system.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zomp::scores {

class Site {
 public:
  // Every regular file under `folder`, by its path from there ("/index.html"); no link.
  explicit Site(const std::filesystem::path& folder);

  struct File {
    std::filesystem::path path;
    std::string type;  // its media type
  };
  // The file of a request's path, "/" being the page's.
  const File* find(const std::string& requestPath) const;

 private:
  std::map<std::string, File> files_;
};

}  // namespace zomp::scores
