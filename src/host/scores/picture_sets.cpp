/*
 * Reads a game folder's picture sets by making that folder the working directory, so that relative
 * picture names resolve inside it; languageOf then turns a recording's digest into the language to
 * replay it in.
 */
#include "host/scores/picture_sets.h"

#include <stdexcept>

#include "frame/file_names.h"
#include "frame/game_files.h"
#include "host/replay/digest.h"
#include "host/scores/folder_return.h"

namespace zomp::scores {
namespace fs = std::filesystem;
std::optional<Language> PictureSets::languageOf(std::uint64_t digest) const {
  for (const PictureSet& set : sets) {
    if (set.digest == digest) return set.language;
  }
  return std::nullopt;
}

PictureSets readPictureSets(const fs::path& folder) {
  if (!fs::is_directory(folder)) {
    throw std::runtime_error("the pictures: " + folder.string() + " is no folder");
  }
  // The absolute path is taken before the working directory changes: from /srv, "game" gives
  // /srv/game here, but would give /srv/game/game after current_path. The working directory
  // belongs to the whole process.
  PictureSets read{fs::absolute(folder), {}};
  const FolderReturn back;
  fs::current_path(folder);
  for (const GamePicture& picture : checkedPictures) {
    if (!resolveFileName(picture.path(Language::russian))) {
      throw std::runtime_error("the pictures: " + folder.string() + " holds no " +
                               std::string(picture.name));
    }
  }
  read.sets.push_back({Language::russian, replay::pictureDigest(Language::russian)});
  if (const std::optional<std::string> english = resolveFileName(englishFolder);
      english && fs::is_directory(pathOf(*english))) {
    read.sets.push_back({Language::english, replay::pictureDigest(Language::english)});
  }
  return read;
}

}  // namespace zomp::scores
