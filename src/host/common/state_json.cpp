/*
 * Gathers the clock text, the cursor flag and the game state into one JSON object and writes it
 * indented.
 */
#include "host/common/state_json.h"

#include <fstream>
#include <stdexcept>

#include "frame/file_names.h"

namespace zomp::common {

void writeStateJson(const std::string& file, const std::string& clock, bool cursorShown) {
  nlohmann::json state;
  state["clock"] = clock;
  state["cursorShown"] = cursorShown;
  addGameState(state);
  std::ofstream out(pathOf(file), std::ios::binary);
  out << state.dump(2) << '\n';
  // A failed open leaves the stream failed, so this one test covers opening too.
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace zomp::common
