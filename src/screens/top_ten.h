#pragma once
// The table of the ten best over its picture, and the name entry in a new score's row.
#include <cstdint>
#include <string>

#include "screens/high_score_table.h"

namespace zomp {

void showTopTen(const HighScoreTable& table);      // until a key
void enterName(HighScoreTable& table, int place);  // place 1 to 10
void drawTopTen(const HighScoreTable& table);
std::string editName(int y);     // up to 7 characters, ended by Enter
void blinkCursor(int x, int y);  // until a key waits

// The name cursor's pace: one step of its line every this many milliseconds.
inline constexpr int cursorStepMilliseconds = 30;

// The codes a name may hold: digits, Latin letters, Cyrillic letters but Ё and ё, and the
// shading, box-drawing and block characters.
bool nameCharacterAccepted(std::uint8_t code);

// What a key read at the name entry does to the name typed so far: an accepted character is
// added while the name has room, Backspace rubs out the last one, any other key does nothing.
enum class NameKeyEffect { none, added, rubbedOut };
NameKeyEffect typeIntoName(std::string& name, std::uint8_t code);

}  // namespace zomp
