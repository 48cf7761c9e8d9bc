#include "host/replay/game_watch.h"

#include "game/board_variables.h"
#include "host/common/state_json.h"

namespace zomp::replay {

GameLook lookAtGame() {
  return {score, level};
}

std::string publicState() {
  nlohmann::json state;
  common::addGameState(state);
  return state.dump();
}

}  // namespace zomp::replay
