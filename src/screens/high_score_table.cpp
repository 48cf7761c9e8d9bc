#include "screens/high_score_table.h"

#include <cstdint>
#include <string>

#include "frame/file_names.h"
#include "frame/game_files.h"
#include "frame/hex_digit.h"
#include "frame/notices.h"
#include "frame/text_file.h"
#include "screens/top_ten.h"

namespace zomp {
std::uint16_t scoreFromText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return 0;  // no digit
  // The magnitude is kept below 2^31 + 1, the largest that fits once the sign is applied.
  constexpr std::int64_t limit = std::int64_t{1} << 31;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = hexDigitValue(text[i]);
    if (digit < 0 || digit >= base) return 0;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return 0;
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value >= limit) return 0;
  return static_cast<std::uint16_t>(value & 0xFFFF);  // the low 16 bits: -1 is 65535
}

void loadHighScores(HighScoreTable& table) {
  table = {};
  // No file yet is a fresh table of ten empty places; the first save creates it. A file that
  // is there but cannot be read stops the program, so that it is never overwritten unread.
  if (!resolveFileName(highScoreFileName)) return;
  TextFile file = openForReading(highScoreFileName);
  ioCheck();
  for (int k = 0; k < 10; ++k) {
    table.names[k] = readLine(file);
    ioCheck();
    const std::string scoreLine = readLine(file);
    ioCheck();
    table.scores[k] = scoreFromText(scoreLine);
  }
  closeFile(file);
  ioCheck();
}

void saveHighScores(const HighScoreTable& table) {
  // The new table is written beside the old one, which only a finished copy on the disk
  // replaces: a failure or a forced end at any step leaves the old table as it was.
  TextFile file = openForReplacing(highScoreFileName);
  ioCheck();
  for (int k = 0; k < 10; ++k) {
    writeString(file, table.names[k]);
    endLine(file);
    ioCheck();
    writeString(file, std::to_string(table.scores[k]));
    endLine(file);
    ioCheck();
  }
  closeFile(file);
  ioCheck();
}

void insertScore(HighScoreTable& table, std::uint16_t score) {
  // The new score goes below the last entry that beats it; equal entries count as beaten.
  int place = 1;
  for (int k = 10; k >= 1; --k) {
    if (table.scores[k - 1] > score) {
      place = k + 1;
      break;
    }
  }
  if (place > 10) return;
  // The entries from that place down move one place lower; the last one leaves the table.
  // The new table is made beside the old one and takes its place once the name is typed:
  // a game ended by force during the name entry keeps the table as it stood.
  HighScoreTable updated = table;
  for (int k = 10; k > place; --k) {
    updated.names[k - 1] = std::move(updated.names[k - 2]);
    updated.scores[k - 1] = updated.scores[k - 2];
  }
  updated.names[place - 1].clear();
  updated.scores[place - 1] = score;
  enterName(updated, place);
  table = std::move(updated);
  // On the disk at once, as quitting saves it: a name is kept though the window is killed,
  // the page closed or the machine goes down before the player quits.
  saveHighScores(table);
  tellNameStored(place, table.names[place - 1]);
}

}  // namespace zomp
