#pragma once
// Scenes for reviewing the artwork, put together from the picture files as the game would.
#include <map>
#include <string>

#include "canvas.h"

namespace zomp::art {

// The board with balls in the tubes, wheels in all three poses, a stored and a sorted ball,
// a score, a stage label, the lamp and the menu open.
Canvas boardInPlay(const std::map<std::string, Canvas>& pictures);

// The top ten filled with names and scores, the editor's cursor in the first row.
Canvas topTenInUse(const std::map<std::string, Canvas>& pictures);

}  // namespace zomp::art
