// The end of a game: a red plate with an overflowing tube. Yellow is not drawn by the game,
// so the brown frame shows through round the plate; no other part uses yellow.
#include "canvas.h"
#include "marks.h"
#include "pictures.h"
#include "screens/lose_geometry.h"

namespace zomp::art {
namespace {

constexpr std::uint8_t see = loseSeeThrough;  // not drawn: the frame behind shows

void smallBall(Canvas& canvas, double cx, double cy, int colour) {
  drawSmallBall(canvas, cx, cy, 6.2, colour);  // no shade of it is yellow
}

}  // namespace

Canvas makeLose(Language set) {
  Canvas lose(losePictureWidth, losePictureHeight, see);
  // The plate, with cut corners, leaves a margin of frame round it.
  const std::vector<std::pair<double, double>> outline = {
      {14, 4}, {335, 4}, {345, 14}, {345, 195}, {335, 205}, {14, 205}, {4, 195}, {4, 14}};
  lose.polygon(outline, 0);
  lose.polygon({{15, 6}, {334, 6}, {343, 15}, {343, 194}, {334, 203}, {15, 203}, {6, 194}, {6, 15}},
               4);
  lose.polygon({{17, 9}, {332, 9}, {340, 17}, {340, 192}, {332, 200}, {17, 200}, {9, 192}, {9, 17}},
               0);
  lose.polygon(
      {{18, 11}, {331, 11}, {338, 18}, {338, 191}, {331, 198}, {18, 198}, {11, 191}, {11, 18}}, 4);
  for (int y = 11; y < 198; ++y) {
    for (int x = 11; x < 339; ++x) {
      if (lose.at(x, y) == 4 && dither(x, y, (y - 11) / 260.0)) lose.set(x, y, 0);
    }
  }

  lose.textRoom({12, 12, 337, 48});
  const std::string over = words(set, "ИГРА ОКОНЧЕНА", "GAME OVER");
  lose.text(175 - textWidth(over, 3) / 2 + 2, 22, over, 0, 3);
  lose.text(175 - textWidth(over, 3) / 2, 20, over, 15, 3);
  lose.fillRect(24, 50, 325, 51, 12);

  // A tube holding eight balls, the ninth bouncing off its top.
  const int tubeLeft = 36, tubeRight = 52, tubeTop = 78, tubeBottom = 190;
  lose.fillRect(tubeLeft - 3, tubeTop, tubeRight + 3, tubeBottom + 3, 8);
  lose.fillRect(tubeLeft - 2, tubeTop, tubeRight + 2, tubeBottom + 2, 12);
  lose.fillRect(tubeLeft, tubeTop, tubeRight, tubeBottom, 0);
  const int colours[8] = {2, 1, 3, 4, 1, 2, 3, 1};
  for (int i = 0; i < 8; ++i) smallBall(lose, 44.5, tubeBottom - 6.5 - 14 * i, colours[i]);
  smallBall(lose, 62, 64, 2);
  lose.line(50, 72, 55, 69, 15);
  lose.line(68, 57, 72, 52, 15);
  lose.line(70, 62, 76, 61, 15);
  lose.textRoom({60, 52, 94, 72});
  lose.text(80, 58, "!", 15, 2);

  // Why the game ended (the Russian set says it in English too, in grey).
  const char* russian[] = {
      "Колонна переполнена:", "в ней восемь шаров,",   "а сверху пришли новые.", "",
      "The column is full:",  "eight balls in it and", "new ones arrived."};
  const char* english[] = {"A column is full:", "eight balls in it,", "and new ones came."};
  lose.textRoom({90, 70, 336, 168});
  int y = 74;
  const auto write = [&](const char* line) {
    lose.text(96, y, cp(line), line[0] >= 'A' && line[0] <= 'z' ? 7 : 15);
    y += 13;
  };
  if (set == Language::russian) {
    for (const char* line : russian) write(line);
  } else {
    for (const char* line : english) lose.text(96, y, cp(line), 15), y += 13;
  }
  // The key to press on a button as wide as the Russian words, which it was made for.
  const std::string key = words(set, "Нажмите любую клавишу", "Press any key");
  constexpr int keyLeft = 96, keyRight = 269, keyTop = 172, keyBottom = 186;
  lose.fillRect(keyLeft, keyTop, keyRight, keyBottom, 12);
  lose.bevel(keyLeft, keyTop, keyRight, keyBottom, 15, 4, 1);
  lose.textRoom({keyLeft + 1, keyTop + 1, keyRight - 1, keyBottom - 1});
  const int keyX = keyLeft + (keyRight - keyLeft - textWidth(key)) / 2;
  lose.text(keyX + 1, keyTop + 4, key, 0);
  lose.text(keyX, keyTop + 3, key, 15);
  return lose;
}

}  // namespace zomp::art
