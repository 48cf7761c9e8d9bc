#pragma once
// The text console before graphics; texts are in code page 866.
#include <string_view>

namespace zomp {

void clearTextScreen();
void writeConsoleLine(std::string_view text);
void readConsoleLine();  // waits for Enter; what was typed is discarded

}  // namespace zomp
