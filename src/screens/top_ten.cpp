#include "screens/top_ten.h"

namespace zomp {

void showTopTen(const HighScoreTable&) {}
void enterName(HighScoreTable&, int) {}
void drawTopTen(const HighScoreTable&) {}
std::string editName(int) { return {}; }
void blinkCursor(int, int) {}

}  // namespace zomp
