/*
 * Lists a folder's files once, in the constructor, under the paths by which requests name them,
 * and afterwards answers requests from that map alone.
 */
#include "host/scores/site.h"

#include <stdexcept>

namespace zomp::scores {
namespace fs = std::filesystem;
namespace {

std::string mediaType(const fs::path& file) {
  static const std::map<std::string, std::string> types = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".wasm", "application/wasm"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".txt", "text/plain; charset=utf-8"},
  };
  // The match is exact and takes the last extension only: "app.js" is JavaScript, while
  // "app.js.map" and "LOGO.PNG" fall to the general type.
  const auto found = types.find(file.extension().string());
  return found == types.end() ? "application/octet-stream" : found->second;
}

}  // namespace

Site::Site(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error(folder.string() + " is no folder");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Regular files only: a link, which may lead anywhere, is not served.
    if (!fs::is_regular_file(entry.symlink_status())) continue;
    // For folder "web", the file web/js/app.js gets the key "/js/app.js". Its stored path is
    // absolute, so a later change of working directory does not matter.
    const std::string name = "/" + fs::relative(entry.path(), folder).generic_string();
    files_[name] = {fs::absolute(entry.path()), mediaType(entry.path())};
  }
}

// The pointer leads into files_ and holds as long as the Site does; null means no such file.
const Site::File* Site::find(const std::string& requestPath) const {
  const auto found = files_.find(requestPath == "/" ? "/index.html" : requestPath);
  return found == files_.end() ? nullptr : &found->second;
}

}  // namespace zomp::scores
