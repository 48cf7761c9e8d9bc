#include "screens/help_screen.h"

namespace zomp {

void showHelpScreen() {}

}  // namespace zomp
