#include "screens/lose_screen.h"

namespace zomp {

void showLoseScreen() {}

}  // namespace zomp
