#pragma once
// The ten best results and their file "best.dta": 20 lines, the name and the score of
// places 1 to 10 in turn, each line ended by CR LF.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zomp {

struct HighScoreTable {
  std::array<std::string, 10> names;  // code page 866; index 0 is place 1
  std::array<std::uint16_t, 10> scores{};
};

void loadHighScores(HighScoreTable& table);
void saveHighScores(const HighScoreTable& table);
// Offers a finished game's score; a score that takes a place asks for the player's name and,
// once it is entered, saves the new table (stopping with the save's run-time error).
void insertScore(HighScoreTable& table, std::uint16_t score);

// A score line as a number: leading spaces, an optional sign, decimal digits or '$' and
// hexadecimal digits; anything else, or a value beyond 32 bits, reads as 0.
std::uint16_t scoreFromText(std::string_view text);

}  // namespace zomp
