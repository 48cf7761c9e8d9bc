/*
 * Builds the whole set of pictures for one language by walking the game's own table and finding
 * the drawing for each name. A table entry without a drawing, or one drawn at another size, stops
 * the run with a logic_error.
 */
#include <stdexcept>
#include <string>

#include "frame/game_files.h"
#include "game/board_geometry.h"
#include "pictures.h"

namespace zomp::art {
namespace {

// The drawing of each file of the game's table (frame/game_files.h), which names them.
Canvas draw(std::string_view file, Language set) {
  if (file == boardPicture.name) return makeBoard(set);
  if (file == logoPicture.name) return makeLogo(set);
  if (file == headPicture.name) return makeHead();
  if (file == ballPicture.name) return makeBalls();
  if (file == menuPicture.name) return makeMenu(set);
  if (file == lampPicture.name) return makeLamp();
  // Each pose of the wheels is a file of its own, so the pose is found by comparing names.
  for (int pose = 0; pose < poseCount; ++pose) {
    if (file == wheelPictures[pose].name) return makeWheels(pose);
  }
  if (file == losePicture.name) return makeLose(set);
  if (file == topTenPicture.name) return makeTopTen(set);
  if (file == quitPicture.name) return makeQuit();
  if (file == helpPicture.name) return makeHelp(set);
  if (file == digitPicture.name) return makeDigits();
  if (file == stagePicture.name) return makeStages();
  throw std::logic_error("no drawing for " + std::string(file));
}

}  // namespace

std::vector<NamedPicture> makeAllPictures(Language set) {
  std::vector<NamedPicture> all;
  for (const GamePicture& file : checkedPictures) {
    Canvas canvas = draw(file.name, set);
    // Checked here because the game relies on the sizes in its table.
    if (canvas.width() != file.width || canvas.height() != file.height) {
      throw std::logic_error(std::string(file.name) + " is drawn at another size than the game's");
    }
    all.push_back({file, std::move(canvas)});
  }
  return all;
}

// Both texts come in as UTF-8 and the chosen one goes out in CP866, ready for the canvas's text
// methods.
std::string words(Language set, std::string_view russian, std::string_view english) {
  return cp(set == Language::english ? english : russian);
}

}  // namespace zomp::art
