#include <vector>

#include "frame/cp866.h"
#include "game/game_state.h"
#include "host/common/state_json.h"

namespace zomp::common {
namespace {

nlohmann::json values(const Deadline& d) {
  return {d.minute(), d.second(), d.hundredth()};
}
nlohmann::json values(const HitRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}
nlohmann::json values(const HighScoreTable& table) {
  nlohmann::json names = nlohmann::json::array();
  for (const std::string& name : table.names) names.push_back(fromCp866(name));
  return {{"names", names}, {"scores", std::vector<int>(table.scores.begin(), table.scores.end())}};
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

// Every field of the game loop's record under its own name.
void addRecord(nlohmann::json& state, const GameState& game) {
#define ZOMP_DUMP_GAME_STATE_FIELD(type, name, atStart) state[#name] = values(game.name);
  ZOMP_GAME_STATE_FIELDS(ZOMP_DUMP_GAME_STATE_FIELD)
#undef ZOMP_DUMP_GAME_STATE_FIELD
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

}  // namespace zomp::common
