#include "frame/file_rename.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "frame/text_file.h"

namespace zomp {
namespace {

// The directory entry itself is written out, so that a rename survives a power cut.
void flushDirectoryOf(const std::string& file) {
  const std::string folder = std::filesystem::path(file).parent_path().string();
  const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (directory < 0) return;
  ::fsync(directory);
  ::close(directory);
}

}  // namespace

int renameDurably(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return errno;
  flushDirectoryOf(to);
  return 0;
}

void renameFile(std::string_view from, std::string_view to) {
  const std::string source(from), target(to);
  if (const int error = renameDurably(source, target)) {
    recordIoFailure(errorNumberFor(error, true), "renaming " + source + " to " + target);
  }
}

}  // namespace zomp
