#include <vector>

#include "frame/cp866.h"
#include "game/game_state.h"
#include "host/script/state_json.h"

namespace zomp::script {
namespace {

nlohmann::json deadline(const Deadline& d) {
  return {d.minute, d.second, d.hundredth};
}
nlohmann::json rect(const HitRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// A number or a truth value, or nested arrays of them for a table.
template <typename T>
nlohmann::json values(const T& value) {
  return value;
}
template <typename T, std::size_t N>
nlohmann::json values(const T (&table)[N]) {
  nlohmann::json out = nlohmann::json::array();
  for (const T& entry : table) out.push_back(values(entry));
  return out;
}

void addRecord(nlohmann::json& state, const GameState& game) {
  nlohmann::json names = nlohmann::json::array();
  for (const std::string& name : game.highScores.names) names.push_back(fromCp866(name));
  state["highScores"] = {
      {"names", names},
      {"scores", std::vector<int>(game.highScores.scores.begin(), game.highScores.scores.end())}};
  state["lampDeadline"] = deadline(game.lampDeadline);
  state["rotationDeadline"] = deadline(game.rotationDeadline);
  state["dropDeadline"] = deadline(game.dropDeadline);
  state["flashDeadline"] = deadline(game.flashDeadline);
  state["boardRect"] = rect(game.boardRect);
  state["leftStoreRect"] = rect(game.leftStoreRect);
  state["rightStoreRect"] = rect(game.rightStoreRect);
  state["menuButtonRect"] = rect(game.menuButtonRect);
  state["mouseButtons"] = game.mouseButtons;
  state["mouseX"] = game.mouseX;
  state["mouseY"] = game.mouseY;
  state["incomingShown"] = game.incomingShown;
  state["wheels"] = values(game.wheels);
  state["lastKey"] = game.lastKey;
  state["quitRequested"] = game.quitRequested;
}

// Every board variable under its own name.
void addGlobals(nlohmann::json& state) {
#define ZOMP_DUMP_BOARD_VARIABLE(type, name, atLoad, atNewGame) state[#name] = values(name);
  ZOMP_BOARD_VARIABLES(ZOMP_DUMP_BOARD_VARIABLE)
#undef ZOMP_DUMP_BOARD_VARIABLE
}

}  // namespace

// The record only while the game loop runs; the globals live from program load on.
void addGameState(nlohmann::json& state) {
  const GameState* game = runningGameState();
  state["inGame"] = game != nullptr;
  if (game) addRecord(state, *game);
  addGlobals(state);
}

}  // namespace zomp::script
