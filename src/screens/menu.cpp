#include "screens/menu.h"

namespace zomp {

std::uint8_t showMenu() { return 1; }

}  // namespace zomp
