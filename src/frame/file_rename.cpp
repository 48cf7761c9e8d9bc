/*
 * One platform call does the replacing: renameDurably hands back its error number, and renameFile
 * turns a non-zero one into a recorded failure.
 */
#include "frame/file_rename.h"

#include <string>

#include "frame/platform.h"
#include "frame/text_file.h"

namespace zomp {

int renameDurably(const std::string& from, const std::string& to) {
  return platform::replaceFile(from, to);
}

void renameFile(std::string_view from, std::string_view to) {
  const std::string source(from), target(to);
  if (const int error = renameDurably(source, target)) {
    recordIoFailure(errorNumberFor(error, true), "renaming " + source + " to " + target);
  }
}

}  // namespace zomp
