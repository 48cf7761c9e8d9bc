#include "host/common/state_json.h"

#include <stdexcept>

#include "frame/kept_file.h"

namespace zomp::common {

void writeStateJson(const std::string& file, const std::string& clock, bool cursorShown) {
  nlohmann::json state;
  state["clock"] = clock;
  state["cursorShown"] = cursorShown;
  addGameState(state);
  const std::string why = writeKeptFile(file, state.dump(2) + '\n');
  if (!why.empty()) throw std::runtime_error("cannot write " + file + ": " + why);
}

}  // namespace zomp::common
