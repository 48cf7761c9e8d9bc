#include "host/replay/game_watch.h"

#include <algorithm>

#include "game/game_state.h"
#include "host/script/state_json.h"

namespace zomp::replay {
namespace {

bool boardEmpty(const GameState& game) {
  const auto empty = [](const auto& cells) {
    return std::all_of(std::begin(cells), std::end(cells), [](auto c) { return c == 0; });
  };
  for (int column = 0; column < columnCount; ++column) {
    if (!empty(columnCells[column]) || !empty(game.wheels[column])) return false;
  }
  return empty(queueCount) && leftStore == 0 && rightStore == 0 && rotationPhase == 0 &&
         flashColumn == 0 && !game.incomingShown;
}

}  // namespace

GameLook lookAtGame(int clock) {
  GameLook look;
  look.score = score;
  look.level = level;
  look.lost = std::any_of(std::begin(queueCount), std::end(queueCount),
                          [](std::uint8_t n) { return n >= queueLength; });
  const GameState* game = runningGameState();
  if (!game || score != 0 || level != 1 || !boardEmpty(*game)) return look;
  // A board emptied by Space early in a game waits for its next drop; a new one drops now.
  const Deadline now{static_cast<std::uint16_t>(clock / 6000 % 60),
                     static_cast<std::uint16_t>(clock / 100 % 60),
                     static_cast<std::uint16_t>(clock % 100)};
  look.fresh = deadlineReached(now, game->dropDeadline);
  return look;
}

std::string publicState() {
  nlohmann::json state;
  script::addGameState(state);
  return state.dump();
}

}  // namespace zomp::replay
