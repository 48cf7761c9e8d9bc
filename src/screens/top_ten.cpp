#include "screens/top_ten.h"

#include <cstdint>

#include "frame/clock.h"
#include "frame/graphics.h"
#include "frame/keyboard.h"
#include "frame/notices.h"
#include "input/mouse.h"
#include "pictures/digits.h"
#include "pictures/picture_file.h"
#include "screens/top_ten_geometry.h"

namespace zomp {
namespace {

constexpr std::uint8_t backspaceKey = 8;
constexpr std::uint8_t enterKey = 13;

}  // namespace

bool nameCharacterAccepted(std::uint8_t code) {
  return (code >= 0x30 && code <= 0x39) || (code >= 0x41 && code <= 0x5A) ||
         (code >= 0x61 && code <= 0x7A) || (code >= 0x80 && code <= 0xEF);
}

NameKeyEffect typeIntoName(std::string& name, std::uint8_t code) {
  if (nameCharacterAccepted(code)) {
    if (name.size() >= longestTypedName) return NameKeyEffect::none;
    name.push_back(static_cast<char>(code));
    return NameKeyEffect::added;
  }
  if (code == backspaceKey && !name.empty()) {
    name.pop_back();
    return NameKeyEffect::rubbedOut;
  }
  return NameKeyEffect::none;
}

void drawTopTen(const HighScoreTable& table) {
  drawPicture(topTenX, topTenY, topTenWidth, topTenHeight, topTenPicture.fileName());
  for (int place = 1; place <= 10; ++place) {
    OutTextXY(topTenNameX, topTenNameY(place), table.names[place - 1]);
    putNumber(topTenLastDigitX, topTenDigitY(place), table.scores[place - 1]);
  }
}

void showTopTen(const HighScoreTable& table) {
  tellScreenShown(ShownScreen::topTen);
  mouseHide();
  clearScreen(0);
  drawTopTen(table);
  mouseShow();
  readKey();  // keys that waited already close it; clicks do not
}

void enterName(HighScoreTable& table, int place) {
  mouseHide();
  drawTopTen(table);  // over what the screen shows: the board or the lose picture stay around it
  table.names[place - 1] = editName(topTenNameY(place));
  mouseShow();
}

std::string editName(int y) {
  SetFillStyle(solidFill, 15);
  SetColor(0);
  while (keyAvailable()) readKey();
  tellScreenShown(ShownScreen::nameEntry);
  std::string name;
  int x = topTenNameX;
  std::uint8_t code;
  do {
    blinkCursor(x, y);
    code = readKey();
    switch (typeIntoName(name, code)) {
      case NameKeyEffect::added:
        OutTextXY(x, y, std::string_view(&name.back(), 1));
        x += nameCellWidth;
        break;
      case NameKeyEffect::rubbedOut:
        x -= nameCellWidth;
        Bar(x, y, x + nameCellWidth, y + nameWipeDepth);
        break;
      case NameKeyEffect::none: break;
    }
  } while (code != enterKey);
  SetFillStyle(solidFill, 0);
  return name;
}

void blinkCursor(int x, int y) {
  // A one-pixel line in the middle of the cell: ten white steps down from y + 1, then eleven
  // dark grey steps down from y, one step at the cursor's pace, until a key waits.
  int step = 1;
  do {
    if (step <= 10) {
      PutPixel(x + nameCursorDx, y + step, 15);
    } else {
      PutPixel(x + nameCursorDx, y + step - 11, 8);
    }
    if (++step == 22) step = 1;
    delayMs(cursorStepMilliseconds);
  } while (!keyAvailable());
  Bar(x, y, x + nameCellWidth, y + nameCellWidth);  // the key stays waiting
}

}  // namespace zomp
