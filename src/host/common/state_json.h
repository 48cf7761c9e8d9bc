#pragma once
// The "state" command: the clock, the cursor and the game's state as one JSON object.
#include <string>

#include <nlohmann/json.hpp>

namespace zomp::common {

void writeStateJson(const std::string& file, const std::string& clock, bool cursorShown);

// Adds the game's record and globals while a game runs (in game_state_json.cpp).
void addGameState(nlohmann::json& state);

}  // namespace zomp::common
