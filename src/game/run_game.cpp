#include "game/run_game.h"

namespace zomp {

void runGame() {}

}  // namespace zomp
