// The console's lines in the window: a line wider than the screen goes on in the next row,
// broken between words where it has spaces and at the edge where it has none, and no letter is
// lost; rows that do not fit at the usual spacing are drawn closer, and beyond that the first
// ones make room for the last. A note drawn over a picture shows whole in its box.
#include "host/sdl/console_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/cp866.h"
#include "frame/font866.h"

namespace zomp::sdl {
namespace {

// In UTF-8 a Cyrillic letter takes two bytes; in code page 866 each character is one byte, so a
// converted line's size is its width in columns.
std::vector<std::string> cp866(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(toCp866(line));
  return lines;
}

// 15 characters, then five folder names of 21 with four backslashes between them: 124 in all and
// no space, so it can break just at the edge of a row.
const std::string longPath =
    "Z:\\home\\player\\очень-длинный-каталог\\очень-длинный-каталог\\"
    "очень-длинный-каталог\\очень-длинный-каталог\\очень-длинный-каталог";

TEST(ConsolePicture, LongLinesGoOnInTheNextRowWithNoLetterLost) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> rows;
  };
  // A row holds 78 columns. In the path case the word of 125 characters, its semicolon included,
  // begins a new row, fills it with 78 and leaves 47. The next words up to "каталога," bring that
  // to 75, and " где" would make 79, so it goes down a row. The 200 letters split into 78 + 78 +
  // 44.
  const Case cases[] = {
      {"a short line",
       {"Сортировщик ZOMP :", "", "Press enter"},
       {"Сортировщик ZOMP :", "", "Press enter"}},
      {"a long Russian line, its first row exactly as wide as the screen",
       {"Файлы игры не найдены в каталоге /home/player/Загрузки/zomp; запустите игру из "
        "каталога, где они лежат"},
       {"Файлы игры не найдены в каталоге /home/player/Загрузки/zomp; запустите игру из",
        "каталога, где они лежат"}},
      {"a path without spaces, longer than a row",
       {"Файлы игры не найдены в каталоге " + longPath +
        "; запустите игру из каталога, где они лежат"},
       {"Файлы игры не найдены в каталоге",
        "Z:\\home\\player\\очень-длинный-каталог\\очень-длинный-каталог\\очень-длинный-катал",
        "ог\\очень-длинный-каталог\\очень-длинный-каталог; запустите игру из каталога,",
        "где они лежат"}},
      {"a word longer than two rows",
       {std::string(200, 'x')},
       {std::string(78, 'x'), std::string(78, 'x'), std::string(44, 'x')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(consoleRows(cp866(c.lines)), cp866(c.rows));
  }
}

// Each row must be drawn whole, at its place: as many lit pixels in its band as its glyphs
// have, and none anywhere else.
void expectDrawn(const Screen& screen, const std::vector<std::string>& rows, int firstShown,
                 int lineHeight) {
  // Starts as the number of all non-zero pixels; each row then takes away the ones it accounts
  // for. A remainder above zero is something drawn outside the rows, or within them in a colour
  // other than 7.
  int litElsewhere = 0;
  for (const std::uint8_t pixel : screen.pixels) litElsewhere += pixel != 0;
  for (int i = firstShown; i < static_cast<int>(rows.size()); ++i) {
    const int top = consoleMargin + (i - firstShown) * lineHeight;
    ASSERT_LE(top + 8, screenHeight - consoleMargin) << "row " << i;
    int glyphBits = 0;
    for (const char c : rows[i]) {
      // A set bit is a lit pixel. The cast matters for Russian letters, whose codes above 127
      // would index below the table where char is signed.
      for (const std::uint8_t bits : font866[static_cast<unsigned char>(c)]) {
        glyphBits += std::popcount(bits);
      }
    }
    int lit = 0;
    for (int y = top; y < top + 8; ++y) {
      for (int x = consoleMargin; x < consoleMargin + 8 * consoleColumns; ++x) {
        lit += screen.pixels[y * screenWidth + x] == 7;
      }
    }
    EXPECT_EQ(lit, glyphBits) << "row " << i << " at " << top;
    litElsewhere -= lit;
  }
  EXPECT_EQ(litElsewhere, 0);
}

TEST(ConsolePicture, RowsThatFillTheScreenAreAllShownUntilTheLastOnesNeedTheRoom) {
  struct Case {
    const char* what;
    int lineCount;
    int firstShown;
    int lineHeight;
  };
  // 29 rows fit at the usual spacing and 58 when close, so of 70 lines the first 70 - 58 = 12 are
  // left out.
  const Case cases[] = {
      {"a banner, fifteen missing files and Press enter", 17, 0, consoleLineHeight},
      {"as many as fit at the usual spacing", 29, 0, consoleLineHeight},
      {"one more: drawn closer", 30, 0, consoleTightLineHeight},
      {"as many as fit when close", 58, 0, consoleTightLineHeight},
      {"more than fit: the last ones are shown", 70, 12, consoleTightLineHeight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines;
    for (int i = 0; i < c.lineCount; ++i) {
      // At most 52 characters long, so no line wraps and the lines themselves can serve as the
      // expected rows.
      lines.push_back(
          toCp866("В текущем каталоге не найден необходимый файл " + std::to_string(i) + ".dta"));
    }
    lines.back() = "Press enter";
    Screen screen;
    // The old picture must be cleared: expectDrawn counts a 3 left anywhere as stray.
    screen.pixels.fill(3);
    drawConsoleLines(screen, lines);
    expectDrawn(screen, lines, c.firstShown, c.lineHeight);
  }
}

TEST(ConsolePicture, AWrappedLineIsDrawnWholeInTheRowsItTakes) {
  const std::vector<std::string> lines = cp866({"Сортировщик ZOMP :",
                                                "Файлы игры не найдены в каталоге " + longPath +
                                                    "; запустите игру из каталога, где они лежат",
                                                "Press enter"});
  Screen screen;
  drawConsoleLines(screen, lines);
  const std::vector<std::string> rows = consoleRows(lines);
  ASSERT_EQ(rows.size(), 6u);
  expectDrawn(screen, rows, 0, consoleLineHeight);
}

TEST(ConsolePicture, ANoteIsDrawnWholeInAFramedBoxInTheMiddleOfThePicture) {
  const std::string line = toCp866("Нажмите, чтобы продолжить / Click or press a key to go on");
  Screen screen;
  screen.pixels.fill(3);  // the picture under the note
  drawNote(screen.pixels.data(), line);
  // The bounds start inside out so that the first covered pixel sets all four; right and bottom
  // lie one past the last pixel. If nothing is drawn, covered stays 0 while width * height, a
  // product of two negative numbers, does not, and the check fails.
  int left = screenWidth, right = 0, top = screenHeight, bottom = 0, covered = 0, lit = 0;
  for (int y = 0; y < screenHeight; ++y) {
    for (int x = 0; x < screenWidth; ++x) {
      const std::uint8_t pixel = screen.pixels[y * screenWidth + x];
      if (pixel == 3) continue;
      ++covered;
      lit += pixel == 7;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  int glyphBits = 0;
  for (const char c : line) {
    for (const std::uint8_t bits : font866[static_cast<unsigned char>(c)]) {
      glyphBits += std::popcount(bits);
    }
  }
  const int width = right - left, height = bottom - top;
  EXPECT_EQ(covered, width * height) << "the box is not whole";
  EXPECT_GE(width, static_cast<int>(line.size()) * 8);
  // An odd remainder cannot be halved, so the two sides may differ by one pixel.
  EXPECT_LE(std::abs(left - (screenWidth - right)), 1) << "not in the middle";
  EXPECT_LE(std::abs(top - (screenHeight - bottom)), 1) << "not in the middle";
  // The frame is one pixel thick and in the letters' colour; the four corners lie on two sides
  // each and count once. A 10 by 5 box has 2 * 15 - 4 = 26 frame pixels.
  EXPECT_EQ(lit, glyphBits + 2 * (width + height) - 4) << "a letter or the frame is lost";
}

}  // namespace
}  // namespace zomp::sdl
