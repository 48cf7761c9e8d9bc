// The console's lines in the window: a line wider than the screen goes on in the next row,
// broken between words where it has spaces and at the edge where it has none, and no letter is
// lost; rows that do not fit at the usual spacing are drawn closer, and beyond that the first
// ones make room for the last.
#include "host/sdl/console_picture.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "frame/cp866.h"
#include "frame/font866.h"

namespace zomp::sdl {
namespace {

std::vector<std::string> cp866(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(toCp866(line));
  return lines;
}

const std::string longPath =
    "Z:\\home\\player\\очень-длинный-каталог\\очень-длинный-каталог\\"
    "очень-длинный-каталог\\очень-длинный-каталог\\очень-длинный-каталог";

TEST(ConsolePicture, LongLinesGoOnInTheNextRowWithNoLetterLost) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> rows;
  };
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
  int litElsewhere = 0;
  for (const std::uint8_t pixel : screen.pixels) litElsewhere += pixel != 0;
  for (int i = firstShown; i < static_cast<int>(rows.size()); ++i) {
    const int top = consoleMargin + (i - firstShown) * lineHeight;
    ASSERT_LE(top + 8, screenHeight - consoleMargin) << "row " << i;
    int glyphBits = 0;
    for (const char c : rows[i]) {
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
      lines.push_back(
          toCp866("В текущем каталоге не найден необходимый файл " + std::to_string(i) + ".dta"));
    }
    lines.back() = "Press enter";
    Screen screen;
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

}  // namespace
}  // namespace zomp::sdl
