/*
 * Takes the score and level from the game's variables and its state as JSON, anew at each call.
 */
#include "host/replay/game_watch.h"

#include "game/board_variables.h"
#include "host/common/game_state_json.h"

namespace zomp::replay {

GameLook lookAtGame() {
  return {score, level};
}

std::string publicState() {
  common::JsonMembers state;
  common::addGameState(state);
  return common::jsonObject(state);
}

}  // namespace zomp::replay
