#include "host/script/state_json.h"

namespace zomp::script {

void addGameState(nlohmann::json& /*state*/) {}

}  // namespace zomp::script
