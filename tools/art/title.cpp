// The title: the logo with the game's name, the head in its box and the start button.
#include "canvas.h"
#include "pictures.h"
#include "screens/title_geometry.h"

namespace zomp::art {
namespace {

// On the logo: the head, and the start button's rectangle.
constexpr int headLeft = headX - logoX, headTop = headY - logoY;
constexpr int startLeft = startButtonArea.left - logoX, startTop = startButtonArea.top - logoY;
constexpr int startRight = startButtonArea.right - logoX;
constexpr int startBottom = startButtonArea.bottom - logoY;

// A night-blue plate that darkens downwards (fully black `fade` rows down), with a bright
// edge; the logo and the head's frame share it.
Canvas nightPlate(int width, int height, double fade) {
  Canvas plate(width, height, 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (dither(x, y, y / fade)) plate.set(x, y, 0);
    }
  }
  plate.frameRect(0, 0, width - 1, height - 1, 9);
  plate.frameRect(1, 1, width - 2, height - 2, 1);
  return plate;
}

}  // namespace

Canvas makeHead() {
  // A face with hair on top and a grin below, the same from left to right, so that its
  // turns and its flip top to bottom all look different.
  Canvas head = nightPlate(headSize, headSize, 90.0);
  // Ears.
  head.disc(12.5, 37, 6, 6);
  head.disc(54.5, 37, 6, 6);
  head.disc(12.5, 37, 4.5, 14);
  head.disc(54.5, 37, 4.5, 14);
  head.disc(13.5, 37, 2, 12);
  head.disc(53.5, 37, 2, 12);
  // Face and neck.
  head.fillRect(27, 56, 40, 65, 6);
  head.fillRect(28, 56, 39, 65, 14);
  head.disc(33.5, 37, 21, 6);
  head.disc(33.5, 37, 20, 14);
  // Hair: a spiky brown crest over the brow.
  const std::vector<std::pair<double, double>> hair = {
      {12.5, 33}, {13, 21}, {17, 13},   {19, 5},  {25, 10}, {29, 2},    {33.5, 8},
      {38, 2},    {42, 10}, {48, 5},    {50, 13}, {54, 21}, {54.5, 33}, {50, 25},
      {44, 22},   {39, 25}, {33.5, 21}, {28, 25}, {23, 22}, {17, 25}};
  head.polygon(hair, 6);
  for (std::size_t i = 0; i < hair.size(); ++i) {
    const auto [x1, y1] = hair[i];
    const auto [x2, y2] = hair[(i + 1) % hair.size()];
    if (i < 12) head.line(int(x1), int(y1), int(x2), int(y2), 0);
  }
  // Eyes with brows.
  for (const double ex : {25.0, 42.0}) {
    head.disc(ex, 35, 5.3, 0);
    head.disc(ex, 35, 4.1, 15);
    head.disc(ex, 36, 2.6, 1);
    head.disc(ex, 36, 1.2, 0);
    head.set(static_cast<int>(ex) - 1, 34, 15);
    head.thickLine(ex - 5, 28.5, ex + 4, 27.5 + (ex < 33 ? 1 : -1) * 0.0, 1.6, 6);
  }
  // Nose and cheeks.
  head.polygon({{33.5, 37}, {30.5, 45}, {36.5, 45}}, 6);
  head.polygon({{33.5, 38.5}, {31.5, 44}, {35.5, 44}}, 12);
  for (int y = 42; y <= 48; ++y) {
    for (int x = 14; x <= 53; ++x) {
      const double l = (x - 19.0) * (x - 19.0) + (y - 45.0) * (y - 45.0);
      const double r = (x - 48.0) * (x - 48.0) + (y - 45.0) * (y - 45.0);
      if ((l < 12 || r < 12) && (x + y) % 2 == 0) head.set(x, y, 12);
    }
  }
  // A wide grin with teeth.
  head.polygon({{21, 48}, {46, 48}, {43, 53}, {38, 56}, {33.5, 57}, {29, 56}, {24, 53}}, 4);
  head.fillRect(23, 48, 44, 50, 15);
  for (int x = 26; x <= 42; x += 4) head.set(x, 49, 7), head.set(x, 50, 7);
  head.polygon({{29, 54}, {38, 54}, {36, 56}, {31, 56}}, 12);
  return head;
}

Canvas makeLogo(Language set) {
  Canvas logo = nightPlate(logoWidth, logoHeight, 200.0);
  logo.blit(makeHead(), headLeft, headTop);

  // The name: ZOMP large, and under it "Сортировщик", centred.
  logo.textRoom({headLeft + headSize + 1, 2, logoWidth - 2, 37});
  logo.text(106, 12, "ZOMP", 4, 3);
  logo.text(104, 10, "ZOMP", 6, 3);
  logo.text(103, 9, "ZOMP", 14, 3);
  for (int colour = 1; colour <= 4; ++colour) drawBall(logo, 106 + 23 * (colour - 1), 42, colour);
  const std::string sorter = words(set, "Сортировщик", "Sorter");
  const int sorterLeft = (logoWidth + 1 - textWidth(sorter, 2)) / 2;
  logo.textRoom({2, 72, logoWidth - 3, 93});
  logo.text(sorterLeft + 1, 77, sorter, 1, 2);
  logo.text(sorterLeft, 76, sorter, 11, 2);
  logo.fillRect(13, 94, 187, 94, 9);

  // A slogan with a pointer to the start button.
  // Left of the start button, and the last line left of the pointer.
  logo.textRoom({2, 98, startLeft - 5, 127});
  logo.text(8, 104, words(set, "Разложи шары", "Sort the balls"), 15);
  logo.text(8, 116, words(set, "по цветам!", "by colour!"), 15);
  logo.textRoom({2, 128, 77, 150});
  logo.text(8, 134, words(set, "Жми ПУСК", "Click"), 10);
  logo.polygon({{78, 133}, {86, 133}, {86, 130}, {93, 137.5}, {86, 145}, {86, 142}, {78, 142}}, 10);

  // The start button: a raised green key with a play mark.
  logo.fillRect(startLeft - 3, startTop - 3, startRight + 3, startBottom + 3, 1);
  logo.bevel(startLeft - 3, startTop - 3, startRight + 3, startBottom + 3, 0, 9, 1);
  const int l = startLeft + 3, t = startTop + 3, r = startRight - 3, b = startBottom - 3;
  logo.fillRect(l, t, r, b, 2);
  logo.bevel(l, t, r, b, 10, 0, 2);
  logo.bevel(l + 2, t + 2, r - 2, b - 2, 10, 8, 1);
  logo.polygon({{149, 109}, {149, 127}, {164, 118}}, 15);
  logo.polygon({{150, 111}, {150, 125}, {162, 118}}, 10);
  logo.textRoom({l + 2, 128, r - 2, b - 2});
  logo.centredText(155, 132, words(set, "ПУСК", "START"), 15);
  return logo;
}

}  // namespace zomp::art
