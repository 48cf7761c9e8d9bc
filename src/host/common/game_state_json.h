#pragma once
// The game's public state as JSON members: what the "state" command writes, and the state a
// recording's footer holds.
#include "host/common/json_text.h"

namespace zomp::common {

// Adds the game's record while a game runs, and the board's globals, each under its own name.
void addGameState(JsonMembers& state);

}  // namespace zomp::common
