#pragma once
// The "state" command: the clock, the cursor and the game's state as one JSON object.
#include <string>

namespace zomp::common {

void writeStateJson(const std::string& file, const std::string& clock, bool cursorShown);

}  // namespace zomp::common
