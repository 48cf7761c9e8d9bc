#include "screens/high_score_table.h"

namespace zomp {

void loadHighScores(HighScoreTable& table) { table = {}; }
void saveHighScores(const HighScoreTable&) {}
void insertScore(HighScoreTable&, std::uint16_t) {}
std::uint16_t scoreFromText(std::string_view) { return 0; }

}  // namespace zomp
