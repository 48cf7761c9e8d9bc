/*
 * Decides whether a file the player names may be written, and words the refusal if not.
 * refusedOutput asks first whether the name leads to one of the game's own files, then whether the
 * place itself can take a file. An empty text means no objection at every step, and nothing is
 * created or changed by asking.
 */
#include "frame/output_target.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "frame/file_names.h"
#include "frame/game_files.h"
#include "frame/platform.h"
#include "frame/regular_file.h"

namespace zomp {
namespace fs = std::filesystem;
namespace {

std::string described(std::string_view name) {
  if (name == highScoreFileName) return "the game's high-score table";
  return "the game's data file " + std::string(name);
}

// An error, such as either file missing, counts as "not the same", so a missing file can only be
// recognised by its name.
bool sameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// Why nothing can be written at `file`, as far as can be told without writing it.
std::string whyNotWritable(const std::string& file) {
  const std::string target = followLinks(file);
  if (target.empty()) return std::strerror(ELOOP);
  platform::FileStatus status;
  // A target that does not exist yet is no obstacle: the status call fails and the folder is
  // checked instead.
  if (platform::entryStatusOf(target, status) == 0 &&
      (status.kind == platform::EntryKind::directory ||
       status.kind == platform::EntryKind::device)) {
    return "it is " + std::string(nonRegularKind(status.kind));
  }
  const fs::path folder = pathOf(target).parent_path();
  // A bare name such as "out.zrp" has no folder part and goes to the current folder, which needs
  // no check.
  if (folder.empty()) return {};
  std::error_code error;
  const fs::file_status found = fs::status(folder, error);
  if (!fs::exists(found)) return "the folder " + nameOf(folder) + " does not exist";
  if (!fs::is_directory(found)) return nameOf(folder) + " is no folder";
  return {};
}

}  // namespace

std::string ownFileAt(const std::string& file, const std::string& script) {
  const std::string followed = followLinks(file);
  if (followed.empty()) return {};  // a loop of links, where nothing is written
  const fs::path target = pathOf(followed);
  if (!script.empty() && sameFile(target, pathOf(script))) return "the script being run";
  // The empty folder of a bare name becomes ".", because an empty path would compare equal to no
  // folder.
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const bool inGameFolder = sameFile(folder, ".");
  const std::string leaf = nameOf(target.filename());
  const auto isAt = [&](std::string_view name) {
    // The name test catches a file that is still missing; the comparison of files below catches a
    // hard link under another name or in another folder.
    if (inGameFolder && sameNameIgnoringCase(leaf, name)) return true;
    const auto present = resolveFileName(name);
    return present && sameFile(target, pathOf(*present));
  };
  // A picture of the English set, missing or not, is in its folder of the game's folder.
  const bool inEnglishFolder = sameFile(folder, pathOf(englishFolder));
  for (const GamePicture& picture : checkedPictures) {
    if (isAt(picture.name)) return described(picture.name);
    const std::string english = picture.path(Language::english);
    if (picture.words &&
        ((inEnglishFolder && sameNameIgnoringCase(leaf, picture.name)) || isAt(english))) {
      return described(english);
    }
  }
  if (isAt(highScoreFileName)) return described(highScoreFileName);
  return {};
}

std::string refusedOwnFile(const std::string& file, const std::string& script) {
  const std::string own = ownFileAt(file, script);
  return own.empty() ? own : "cannot write " + file + ": it is " + own;
}

std::string refusedOutput(const std::string& file, const std::string& script) {
  if (file.empty()) return "cannot write \"\": no file is named";
  // Asked before whyNotWritable, so that an own file is refused as such, whatever else may be
  // wrong with its place.
  if (std::string refused = refusedOwnFile(file, script); !refused.empty()) return refused;
  const std::string why = whyNotWritable(file);
  return why.empty() ? why : "cannot write " + file + ": " + why;
}

}  // namespace zomp
