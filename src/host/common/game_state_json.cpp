#include "host/common/game_state_json.h"

#include <string>
#include <type_traits>
#include <vector>

#include "frame/cp866.h"
#include "game/game_state.h"

namespace zomp::common {
namespace {

std::string values(const Deadline& d) {
  return jsonArray({jsonNumber(d.minute()), jsonNumber(d.second()), jsonNumber(d.hundredth())});
}
std::string values(const HitRect& r) {
  return jsonArray(
      {jsonNumber(r.left), jsonNumber(r.top), jsonNumber(r.right), jsonNumber(r.bottom)});
}
std::string values(const HighScoreTable& table) {
  std::vector<std::string> names, scores;
  for (const std::string& name : table.names) names.push_back(jsonString(fromCp866(name)));
  for (const int score : table.scores) scores.push_back(jsonNumber(score));
  return jsonObject({{"names", jsonArray(names)}, {"scores", jsonArray(scores)}});
}

// A number or a truth value, or nested arrays of them for a table.
template <typename T>
std::string values(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return jsonBool(value);
  } else {
    static_assert(std::is_integral_v<T>, "the state holds numbers, truth values and tables");
    return jsonNumber(value);
  }
}
template <typename T, std::size_t N>
std::string values(const T (&table)[N]) {
  std::vector<std::string> entries;
  for (const T& entry : table) entries.push_back(values(entry));
  return jsonArray(entries);
}

// Every field of the game loop's record under its own name.
void addRecord(JsonMembers& state, const GameState& game) {
#define ZOMP_DUMP_GAME_STATE_FIELD(type, name, atStart) state[#name] = values(game.name);
  ZOMP_GAME_STATE_FIELDS(ZOMP_DUMP_GAME_STATE_FIELD)
#undef ZOMP_DUMP_GAME_STATE_FIELD
}

// Every board variable under its own name.
void addGlobals(JsonMembers& state) {
#define ZOMP_DUMP_BOARD_VARIABLE(type, name, atLoad, atNewGame) state[#name] = values(name);
  ZOMP_BOARD_VARIABLES(ZOMP_DUMP_BOARD_VARIABLE)
#undef ZOMP_DUMP_BOARD_VARIABLE
}

}  // namespace

// The record only while the game loop runs; the globals live from program load on.
void addGameState(JsonMembers& state) {
  const GameState* game = runningGameState();
  state["inGame"] = jsonBool(game != nullptr);
  if (game) addRecord(state, *game);
  addGlobals(state);
}

}  // namespace zomp::common
