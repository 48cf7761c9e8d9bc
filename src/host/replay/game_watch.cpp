#include "host/replay/game_watch.h"

#include <algorithm>

#include "game/game_state.h"
#include "host/common/state_json.h"
#include "input/deadline.h"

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
  look.resetLook = true;
  // A board that Space emptied early in a game waits for its next drop, a few seconds
  // ahead; a new game's first drop is due at once, and a lost game's last one is long past.
  constexpr int hour = deadlines::hour;
  const int due = game->dropDeadline.withinHour;
  const int ahead = ((due - clock % hour) % hour + hour) % hour;
  look.fresh = ahead == 0 || ahead > 10 * 100;
  return look;
}

std::string publicState() {
  nlohmann::json state;
  common::addGameState(state);
  return state.dump();
}

}  // namespace zomp::replay
