// The game board: glass tubes over a housing with the wheel window and the two store
// sockets, chutes under the wheels, the instrument panel, a legend and the menu button.
// Every place where the game puts an image or erases a ball is left black.
#include "canvas.h"
#include "geometry.h"
#include "marks.h"
#include "palette_roles.h"
#include "pictures.h"

namespace zomp::art {
namespace {

constexpr int tubeTop = 8;

void drawBackground(Canvas& board) {
  // Perforated dark metal, with a raised edge round the screen.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (x % 4 == 1 && y % 4 == 1) board.set(x, y, 8);
    }
  }
  board.bevel(0, 0, 639, 479, 7, 8, 2);
}

void plate(Canvas& board, int x1, int y1, int x2, int y2, std::uint8_t face = 7) {
  board.fillRect(x1, y1, x2, y2, face);
  board.bevel(x1, y1, x2, y2, 15, 8, 2);
}

void well(Canvas& board, int x1, int y1, int x2, int y2) {
  // A sunken black opening whose inside is (x1, y1)-(x2, y2).
  board.fillRect(x1, y1, x2, y2, 0);
  board.bevel(x1 - 2, y1 - 2, x2 + 2, y2 + 2, 8, 15, 2);
}

void glassWalls(Canvas& board, int column, int top, int bottom, bool bright) {
  const Hue& hue = columnHues[column];
  const int inner = ballX(column);
  const std::uint8_t light = bright ? hue.light : hue.dark;
  for (int y = top; y <= bottom; ++y) {
    board.set(inner - 4, y, hue.dark);
    board.set(inner - 3, y, light);
    board.set(inner - 2, y, bright && y % 2 == 0 ? 15 : light);
    board.set(inner - 1, y, hue.dark);
    board.set(inner + 22, y, hue.dark);
    board.set(inner + 23, y, light);
    board.set(inner + 24, y, light);
    board.set(inner + 25, y, hue.dark);
  }
  board.fillRect(inner, top, inner + 21, bottom, 0);
}

void drawTube(Canvas& board, int column) {
  const int inner = ballX(column);
  glassWalls(board, column, tubeTop + 6, wheelTop - 1, true);
  // A cap over the place where the next ball waits.
  plate(board, inner - 8, tubeTop - 2, inner + 29, tubeTop + 5);
  board.fillRect(inner + 4, tubeTop + 2, inner + 17, tubeTop + 5, 0);
  // Cell marks beside the tube; the eighth cell, which loses the game, in red.
  for (int cell = 0; cell <= 7; ++cell) {
    const int y = queueCellY(cell);
    board.fillRect(inner - 8, y, inner - 6, y, 7);
    board.fillRect(inner + 27, y, inner + 29, y, 7);
  }
  const int fullTop = queueCellY(7), fullBottom = queueCellY(7) + 20;
  board.fillRect(inner - 8, fullTop, inner - 7, fullBottom, 12);
  board.fillRect(inner + 28, fullTop, inner + 29, fullBottom, 12);
  // The gate between the waiting ball and the queue.
  board.fillRect(inner - 4, queueCellY(7), inner - 1, queueCellY(7), 14);
  board.fillRect(inner + 22, queueCellY(7), inner + 25, queueCellY(7), 14);
}

void drawChute(Canvas& board, int column) {
  const int inner = ballX(column);
  const int bottom = secondFlashY + 27;
  glassWalls(board, column, wheelTop + wheelSize + 1, bottom, false);
  // The bin at the end shows which balls this wheel sorts out: its own colour and the joker.
  plate(board, inner - 8, bottom + 1, inner + 29, bottom + 26);
  board.fillRect(inner - 2, bottom + 3, inner + 23, bottom + 22, 0);
  drawSmallBall(board, inner + 4.5, bottom + 12.5, 6.4, column + 1);
  drawSmallBall(board, inner + 17.5, bottom + 12.5, 6.4, 4);
}

void drawSocket(Canvas& board, Point place, bool left) {
  // A tray over the store's click rectangle, holding the ball's socket and a button with an
  // arrow back into the wheel; the tray's sunken edge is the rectangle's, where a click does
  // not count.
  const HitRect& area = left ? leftStoreArea : rightStoreArea;
  const int trayLeft = left ? area.left + 1 : place.x;
  const int trayRight = left ? place.x + 21 : area.right - 1;
  board.fillRect(trayLeft, area.top + 1, trayRight, area.bottom - 1, 8);
  board.bevel(trayLeft - 1, area.top, trayRight + 1, area.bottom, 0, 15, 1);
  board.fillRect(place.x - 1, place.y - 1, place.x + 22, place.y + 22, 7);
  board.fillRect(place.x, place.y, place.x + 21, place.y + 21, 0);
  const int buttonLeft = left ? 157 : place.x + 28;
  const int buttonRight = buttonLeft + 15;
  board.fillRect(buttonLeft, 233, buttonRight, 250, 14);
  board.bevel(buttonLeft, 233, buttonRight, 250, 15, 6, 1);
  const double tip = left ? buttonRight - 3 : buttonLeft + 3;
  const double tail = left ? buttonLeft + 3 : buttonRight - 3;
  const double head = left ? tip - 5 : tip + 5;
  board.thickLine(tail, 241.5, head, 241.5, 2.2, 6);
  board.polygon({{tip, 241.5}, {head, 236.5}, {head, 246.5}}, 6);
}

// A band along y in the column's light colour, drawn in the mark of its balls: solid for
// the plain balls, a chain of rings, a row of dots.
void markBand(Canvas& board, int x1, int x2, int y, int column) {
  const std::uint8_t colour = columnHues[column].light;
  switch (markOf(column + 1)) {
    case Mark::ring:
      for (int x = x1 + 2; x <= x2 - 2; x += 6) board.ring(x, y, 1.2, 2.3, colour);
      break;
    case Mark::dot:
      for (int x = x1 + 1; x <= x2 - 1; x += 5) board.disc(x, y, 1.5, colour);
      break;
    default: board.fillRect(x1, y - 1, x2, y + 1, colour); break;
  }
}

void drawHousing(Canvas& board, Language set) {
  plate(board, 150, 194, 470, 286);
  drawSocket(board, leftStore, true);
  drawSocket(board, rightStore, false);
  well(board, wheelLeftX(0), wheelTop, wheelLeftX(2) + wheelSize - 1, wheelTop + wheelSize - 1);
  // Bands over and under each wheel tell whose wheel it is, in its colour and its mark.
  for (int column = 0; column < 3; ++column) {
    markBand(board, wheelLeftX(column) + 2, wheelLeftX(column) + 69, 198, column);
    markBand(board, wheelLeftX(column) + 2, wheelLeftX(column) + 69, 282, column);
  }
  // The sockets open into the wheel window.
  board.fillRect(leftStore.x, leftStore.y, wheelLeftX(0), leftStore.y + 21, 0);
  board.fillRect(wheelLeftX(2) + wheelSize - 1, rightStore.y, rightStore.x + 21, rightStore.y + 21,
                 0);
  // Each store's name under its tray, clear of the wheel window.
  const std::string store = words(set, "СКЛАД", "STORE");
  board.textRoom({152, 258, wheelLeftX(0) - 3, 281});
  board.centredText(177, 262, store, 8);
  board.textRoom({wheelLeftX(2) + wheelSize + 2, 258, 468, 281});
  board.centredText(441, 262, store, 8);
}

void drawPanel(Canvas& board, Language set) {
  plate(board, 440, 94, 606, 182);
  board.disc(lampPlace.x + 7, lampPlace.y + 7, 10.5, 15);
  board.disc(lampPlace.x + 7.5, lampPlace.y + 7.5, 10, 8);
  board.fillRect(lampPlace.x, lampPlace.y, lampPlace.x + 14, lampPlace.y + 14, 0);
  board.textRoom({lampPlace.x + 20, 100, 604, 122});
  board.text(500, lampPlace.y + 4, words(set, "ТАКТ", "TIMER"), 1);
  well(board, scoreField.x, scoreField.y, scoreField.x + 63, scoreField.y + 19);
  board.textRoom({scoreField.x + 67, scoreField.y - 2, 604, scoreField.y + 21});
  board.text(526, scoreField.y + 6, words(set, "ОЧКИ", "SCORE"), 1);
  well(board, stagePlace.x, stagePlace.y, stagePlace.x + 40, stagePlace.y + 10);
  board.textRoom({stagePlace.x + 44, stagePlace.y - 4, 604, 180});
  board.text(530, stagePlace.y + 2, words(set, "УРОВЕНЬ", "LEVEL"), 1);
}

void drawLegend(Canvas& board, Language set) {
  // Four rows of a ball and its wheel; the last row keeps clear of the bottom bevel.
  plate(board, 480, 300, 626, 420);
  board.textRoom({483, 303, 623, 316});
  board.text(490, 308, words(set, "СОРТИРОВКА", "SORTING"), 1);
  board.fillRect(490, 318, 570, 318, 8);
  const char* where[4][2] = {{"в левое", "left wheel"},
                             {"в среднее", "middle wheel"},
                             {"в правое", "right wheel"},
                             {"в любое", "any wheel"}};
  for (int colour = 1; colour <= 4; ++colour) {
    const int y = 323 + 23 * (colour - 1);
    board.fillRect(489, y - 1, 511, y + 21, 0);
    drawBall(board, 490, y, colour);
    board.textRoom({513, y, 623, y + 21});
    board.text(518, y + 7, words(set, where[colour - 1][0], where[colour - 1][1]), 0);
  }
}

void drawTitle(Canvas& board, Language set) {
  board.textRoom({4, 4, 215, 47});
  board.shadowText(22, 20, "ZOMP", 14, 6, 3);
  board.textRoom({4, 48, 215, 64});
  board.text(22, 50, words(set, "СОРТИРОВЩИК", "SORTER"), 7);
  for (int colour = 1; colour <= 4; ++colour) drawBall(board, 10 + 24 * colour, 68, colour);
  const char* lines[7][2] = {
      {"Левая кнопка:", "Left button:"},   {" против часовой", " anticlockwise"},
      {"Правая кнопка:", "Right button:"}, {" по часовой", " clockwise"},
      {"Пробел: очистка", "Space: clear"}, {" колёс, -25", " wheels, -25"},
      {"Esc: меню", "Esc: menu"}};
  // On a plain black card, free of the perforation: the keys in white, what they do in
  // light cyan.
  well(board, 10, 102, 141, 191);
  board.textRoom({10, 102, 141, 191});
  int y = 108;
  for (const auto& line : lines) {
    const bool key = line[0][0] != ' ';
    board.text(14, y, words(set, line[0], line[1]), key ? 15 : 11);
    y += key ? 10 : 14;
  }
}

void drawMenuButton(Canvas& board, Language set) {
  // The button stands on a blue plate as wide as the menu strip, whose foot covers the
  // plate's top edge when the menu opens: the strip then rises out of the plate.
  const auto [left, top, right, bottom] = menuButton;
  const int plateLeft = menuX, plateRight = menuX + menuWidth - 1;
  board.fillRect(plateLeft, menuPlateTop, plateRight, bottom + 20, 1);
  board.bevel(plateLeft, menuPlateTop, plateRight, bottom + 20, 9, 8, 1);
  board.bevel(plateLeft + 1, menuPlateTop + 1, plateRight - 1, bottom + 19, 11, 9, 1);
  board.fillRect(left + 1, top + 1, right - 1, bottom - 1, 7);
  board.bevel(left + 1, top + 1, right - 1, bottom - 1, 15, 0, 2);
  board.bevel(left + 3, top + 3, right - 3, bottom - 3, 7, 8, 1);
  for (int bar = 0; bar < 3; ++bar) {
    const int y = top + 8 + 6 * bar;
    board.fillRect(left + 8, y, right - 8, y + 1, 1);
  }
  board.textRoom({plateLeft + 2, bottom + 2, plateRight - 2, bottom + 18});
  board.centredText((left + right) / 2 + 1, bottom + 6, words(set, "МЕНЮ", "MENU"), 15);
}

}  // namespace

Canvas makeBoard(Language set) {
  Canvas board(boardPicture.width, boardPicture.height);
  drawBackground(board);
  drawTitle(board, set);
  drawHousing(board, set);
  for (int column = 0; column < 3; ++column) drawTube(board, column), drawChute(board, column);
  // The machine's foot, on which the three bins stand.
  plate(board, 196, secondFlashY + 54, 424, secondFlashY + 66);
  for (int x = 206; x <= 414; x += 104)
    board.disc(x, secondFlashY + 60, 2, 8), board.set(x - 1, secondFlashY + 59, 15);
  drawPanel(board, set);
  drawLegend(board, set);
  drawMenuButton(board, set);
  return board;
}

}  // namespace zomp::art
