// The table of the ten best: a header and ten rows, each with the place, a white name field
// (names are written black) and a black cell for the score digits (right-aligned), where
// screens/top_ten_geometry.h puts them. The name fields form one ruled white column, each
// field centred on its name as far as the name editor allows: it wipes cells down to
// nameWipeDepth rows below the name's top, so a field reaches that far and rises six rows
// above the name.
#include "canvas.h"
#include "pictures.h"
#include "pictures/digits.h"
#include "screens/top_ten_geometry.h"

namespace zomp::art {
namespace {

// Screen places, on the picture; row k is place k + 1.
constexpr int left = topTenX, top = topTenY;
constexpr int rowTop(int k) {
  return topTenDigitY(k + 1) - top;
}
constexpr int nameTop(int k) {
  return topTenNameY(k + 1) - 6 - top;
}
constexpr int nameBottom(int k) {
  return topTenNameY(k + 1) + nameWipeDepth - top;
}
constexpr int nameLeft = topTenNameX - 2 - left, nameRight = 312 - left;
// The score cell holds five digits, the last one at topTenLastDigitX.
constexpr int scoreLeft = topTenLastDigitX - 4 * digitWidth - 1 - left;
constexpr int scoreRight = topTenLastDigitX + digitWidth - left;

void cup(Canvas& canvas, double cx, double cy) {
  canvas.ring(cx - 6, cy - 2, 1.5, 3, 6);
  canvas.ring(cx + 6, cy - 2, 1.5, 3, 6);
  canvas.polygon(
      {{cx - 6, cy - 7}, {cx + 6, cy - 7}, {cx + 4, cy + 1}, {cx, cy + 3}, {cx - 4, cy + 1}}, 14);
  canvas.fillRect(int(cx) - 1, int(cy) + 3, int(cx), int(cy) + 5, 6);
  canvas.fillRect(int(cx) - 4, int(cy) + 6, int(cx) + 3, int(cy) + 7, 14);
}

}  // namespace

Canvas makeTopTen(Language set) {
  Canvas table(topTenWidth, topTenHeight, 1);
  for (int y = 0; y < topTenHeight; ++y) {
    for (int x = 0; x < topTenWidth; ++x) {
      if (dither(x, y, 0.25 + y / 600.0)) table.set(x, y, 0);
    }
  }
  const int right = topTenWidth - 1, bottom = topTenHeight - 1;
  table.bevel(0, 0, right, bottom, 9, 0, 1);
  table.bevel(1, 1, right - 1, bottom - 1, 11, 1, 1);

  // Header.
  // Between the two cups.
  table.textRoom({32, 2, 170, 29});
  const std::string best = words(set, "ЛУЧШИЕ", "THE BEST");
  table.text(101 - textWidth(best, 2) / 2 + 1, 4, best, 6, 2);
  table.text(101 - textWidth(best, 2) / 2, 3, best, 14, 2);
  table.centredText(101, 20, words(set, "десять игроков", "ten players"), 11);
  cup(table, 22, 14);
  cup(table, 180, 14);

  // The ruled column of names: white fields with a grey rule between them, sunken in a frame.
  table.fillRect(nameLeft, nameTop(0), nameRight, nameBottom(9), 15);
  for (int k = 0; k <= 9; ++k)
    table.fillRect(nameLeft, nameTop(k) - 1, nameRight, nameTop(k) - 1, 7);
  table.fillRect(nameLeft - 1, nameTop(0) - 1, nameRight + 1, nameTop(0) - 1, 8);
  table.fillRect(nameLeft - 1, nameTop(0) - 1, nameLeft - 1, nameBottom(9) + 1, 8);
  table.fillRect(nameLeft - 1, nameBottom(9) + 1, nameRight + 1, nameBottom(9) + 1, 9);
  table.fillRect(nameRight + 1, nameTop(0), nameRight + 1, nameBottom(9) + 1, 9);

  for (int k = 0; k < 10; ++k) {
    const int y1 = rowTop(k), y2 = y1 + 19;
    const std::string place = std::to_string(k + 1);
    table.textRoom({3, nameTop(k), nameLeft - 2, nameBottom(k)});
    const std::uint8_t placeColour = k == 0 ? 14 : k < 3 ? 15 : 7;
    table.text(24 - textWidth(place), nameTop(k) + 6, place, placeColour);
    // The score cell: black, like the score field of the board.
    table.fillRect(scoreLeft, y1, scoreRight, y2, 0);
    table.frameRect(scoreLeft - 1, y1 - 1, scoreRight + 1, y2 + 1, 8);
    table.fillRect(scoreLeft - 1, y2 + 1, scoreRight + 1, y2 + 1, 9);
    table.fillRect(scoreRight + 1, y1 - 1, scoreRight + 1, y2 + 1, 9);
  }
  table.textRoom({3, nameBottom(9) + 2, topTenWidth - 4, topTenHeight - 3});
  table.centredText(101, 262, "ZOMP", 9);
  return table;
}

}  // namespace zomp::art
