#include "host/common/state_json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "frame/kept_file.h"
#include "host/common/game_state_json.h"

namespace zomp::common {

void writeStateJson(const std::string& file, const std::string& clock, bool cursorShown) {
  JsonMembers state;
  state["clock"] = jsonString(clock);
  state["cursorShown"] = jsonBool(cursorShown);
  addGameState(state);
  // Indented for the reader of a script's state, as nlohmann writes it.
  const std::string text = nlohmann::json::parse(jsonObject(state)).dump(2) + '\n';
  const std::string why = writeKeptFile(file, text);
  if (!why.empty()) throw std::runtime_error("cannot write " + file + ": " + why);
}

}  // namespace zomp::common
