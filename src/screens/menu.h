#pragma once
// The pop-up menu over the board: 1 new game, 2 top ten, 3 help, 4 quit.
#include <cstdint>

namespace zomp {

std::uint8_t showMenu();

}  // namespace zomp
