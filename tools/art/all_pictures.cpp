#include <iterator>

#include "frame/data_file_names.h"
#include "game/board_geometry.h"
#include "pictures.h"
#include "screens/lose_geometry.h"

namespace zomp::art {
namespace {

struct Drawing {
  Canvas (*draw)();
  int transparent;  // the colour the game does not draw, or -1
};

// File for file in the order of the game's list (frame/data_file_names.h), which names them.
const Drawing drawings[] = {
    {makeBoard, 0},
    {makeLogo, -1},
    {makeHead, -1},
    {makeBalls, -1},
    {makeMenu, 0},
    {makeLamp, -1},
    {[] { return makeWheels(uprightPose); }, -1},
    {[] { return makeWheels(thirtyDegreePose); }, -1},
    {[] { return makeWheels(sixtyDegreePose); }, -1},
    {makeLose, loseSeeThrough},
    {makeTopTen, -1},
    {makeQuit, -1},
    {makeHelp, 0},
    {makeDigits, -1},
    {makeStages, -1},
};
static_assert(std::size(drawings) == checkedDataFiles.size(), "a drawing for every data file");

}  // namespace

std::vector<NamedPicture> makeAllPictures() {
  std::vector<NamedPicture> all;
  for (std::size_t i = 0; i < checkedDataFiles.size(); ++i) {
    all.push_back({std::string(checkedDataFiles[i]), drawings[i].draw(), drawings[i].transparent});
  }
  return all;
}

}  // namespace zomp::art
