#include "screens/top_ten.h"

#include <cstdint>

#include "frame/clock.h"
#include "frame/graphics.h"
#include "frame/keyboard.h"
#include "input/mouse.h"
#include "pictures/digits.h"
#include "pictures/picture_file.h"

namespace zomp {
namespace {

constexpr int nameX = 231;
constexpr int lastDigitX = 379;
constexpr int cellWidth = 10;
constexpr std::size_t longestTypedName = 7;

constexpr std::uint8_t backspaceKey = 8;
constexpr std::uint8_t enterKey = 13;

int nameY(int place) {
  return 153 + 23 * (place - 1);
}
int digitY(int place) {
  return 150 + 23 * (place - 1);
}

}  // namespace

bool nameCharacterAccepted(std::uint8_t code) {
  return (code >= 0x30 && code <= 0x39) || (code >= 0x41 && code <= 0x5A) ||
         (code >= 0x61 && code <= 0x7A) || (code >= 0x80 && code <= 0xEF);
}

void drawTopTen(const HighScoreTable& table) {
  drawPicture(200, 117, 202, 274, "top_ten.dta");
  for (int place = 1; place <= 10; ++place) {
    OutTextXY(nameX, nameY(place), table.names[place - 1]);
    putNumber(lastDigitX, digitY(place), table.scores[place - 1]);
  }
}

void showTopTen(const HighScoreTable& table) {
  mouseHide();
  clearScreen(0);
  drawTopTen(table);
  mouseShow();
  readKey();  // keys that waited already close it; clicks do not
}

void enterName(HighScoreTable& table, int place) {
  mouseHide();
  drawTopTen(table);  // over what the screen shows: the board or the lose picture stay around it
  table.names[place - 1] = editName(nameY(place));
  mouseShow();
}

std::string editName(int y) {
  SetFillStyle(solidFill, 15);
  SetColor(0);
  while (keyAvailable()) readKey();
  std::string name;
  int x = nameX;
  std::uint8_t code;
  do {
    blinkCursor(x, y);
    code = readKey();
    if (nameCharacterAccepted(code)) {
      if (name.size() < longestTypedName) {
        const char character = static_cast<char>(code);
        OutTextXY(x, y, std::string_view(&character, 1));
        name.push_back(character);
        x += cellWidth;
      }
    } else if (code == backspaceKey && !name.empty()) {
      name.pop_back();
      x -= cellWidth;
      Bar(x, y, x + cellWidth, y + 15);
    }
  } while (code != enterKey);
  SetFillStyle(solidFill, 0);
  return name;
}

void blinkCursor(int x, int y) {
  // A one-pixel line in the middle of the cell: ten white steps down from y + 1, then eleven
  // dark grey steps down from y, 30 ms each, until a key waits.
  int step = 1;
  do {
    if (step <= 10) {
      PutPixel(x + 5, y + step, 15);
    } else {
      PutPixel(x + 5, y + step - 11, 8);
    }
    if (++step == 22) step = 1;
    delayMs(30);
  } while (!keyAvailable());
  Bar(x, y, x + cellWidth, y + cellWidth);  // the key stays waiting
}

}  // namespace zomp
