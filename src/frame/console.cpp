/*
 * Passes each console call straight to the host; text goes on as given, unconverted.
 */
#include "frame/console.h"

#include "frame/host.h"

namespace zomp {

void clearTextScreen() {
  host().clearConsole();
}
void writeConsoleLine(std::string_view text) {
  host().writeConsoleLine(text);
}
void readConsoleLine() {
  host().readConsoleLine();
}

}  // namespace zomp
