// The pop-up menu: four keys with icons (new game, top ten, help, quit) over a grey plate.
#include "canvas.h"
#include "geometry.h"
#include "marks.h"
#include "pictures.h"

namespace zomp::art {
namespace {

// The items' rectangles, (82, 257)-(113, 294) and so on, on the picture (at 78, 252); a key
// lies strictly inside its rectangle.
constexpr int itemLeft = 4, itemRight = 35;
constexpr int itemTops[5] = {5, 42, 76, 110, 145};

void key(Canvas& menu, int item) {
  const int l = itemLeft + 1, r = itemRight - 1, t = itemTops[item] + 1, b = itemTops[item + 1] - 1;
  menu.fillRect(l, t, r, b, 7);
  menu.bevel(l, t, r, b, 15, 8, 1);
  menu.bevel(l + 1, t + 1, r - 1, b - 1, 7, 8, 1);
}

void newGameIcon(Canvas& menu, double cx, double cy) {
  // Three balls of the columns, fresh in a row, under a play mark.
  menu.polygon({{cx - 5, cy - 12}, {cx - 5, cy}, {cx + 6, cy - 6}}, 2);
  menu.polygon({{cx - 4, cy - 10}, {cx - 4, cy - 2}, {cx + 4, cy - 6}}, 10);
  for (int colour = 1; colour <= 3; ++colour)
    drawSmallBall(menu, cx + 8 * (colour - 2), cy + 7, 4.3, colour);
}

void topTenIcon(Canvas& menu, double cx, double cy) {
  // A golden cup.
  menu.ring(cx - 8, cy - 5, 2, 4, 6);
  menu.ring(cx + 8, cy - 5, 2, 4, 6);
  menu.polygon({{cx - 8, cy - 11},
                {cx + 8, cy - 11},
                {cx + 6, cy - 1},
                {cx + 2, cy + 3},
                {cx - 2, cy + 3},
                {cx - 6, cy - 1}},
               6);
  menu.polygon({{cx - 7, cy - 10},
                {cx + 7, cy - 10},
                {cx + 5, cy - 2},
                {cx + 1, cy + 2},
                {cx - 1, cy + 2},
                {cx - 5, cy - 2}},
               14);
  menu.line(int(cx) - 4, int(cy) - 9, int(cx) - 3, int(cy) - 3, 15);
  menu.fillRect(int(cx) - 1, int(cy) + 3, int(cx) + 1, int(cy) + 6, 6);
  menu.fillRect(int(cx) - 6, int(cy) + 7, int(cx) + 6, int(cy) + 10, 6);
  menu.fillRect(int(cx) - 5, int(cy) + 8, int(cx) + 5, int(cy) + 9, 14);
}

void helpIcon(Canvas& menu, double cx, double cy) {
  // A question mark on a blue disc.
  menu.disc(cx, cy, 11.5, 1);
  menu.disc(cx - 0.5, cy - 0.5, 10.5, 9);
  menu.text(int(cx) - 8 + 1, int(cy) - 8 + 1, "?", 1, 2);
  menu.text(int(cx) - 8, int(cy) - 8, "?", 15, 2);
}

void quitIcon(Canvas& menu, double cx, double cy) {
  // An open door and an arrow going out of it.
  menu.fillRect(int(cx) - 11, int(cy) - 11, int(cx) + 1, int(cy) + 11, 8);
  menu.fillRect(int(cx) - 10, int(cy) - 10, int(cx), int(cy) + 11, 1);
  menu.polygon({{cx - 10, cy - 10}, {cx - 3, cy - 7}, {cx - 3, cy + 11}, {cx - 10, cy + 11}}, 6);
  menu.set(int(cx) - 5, int(cy) + 1, 14);
  menu.thickLine(cx - 1, cy, cx + 7, cy, 3, 4);
  menu.polygon({{cx + 12, cy}, {cx + 6, cy - 6}, {cx + 6, cy + 6}}, 4);
  menu.thickLine(cx - 1, cy - 0.5, cx + 7, cy - 0.5, 1.2, 12);
  menu.polygon({{cx + 10, cy - 0.5}, {cx + 7, cy - 3.5}, {cx + 7, cy + 2.5}}, 12);
}

}  // namespace

Canvas makeMenu() {
  Canvas menu(49, 150);
  // A blue plate, the same as the menu button's, out of which it rises: its foot covers the
  // button plate's top edge and then lets that plate show (black is not drawn), so the two
  // join without a seam and the button stays whole.
  const int foot = menuPlateTop + 1 - menuStripTop;
  menu.fillRect(0, 0, 48, foot, 1);
  menu.bevel(0, 0, 48, foot + 2, 9, 8, 1);
  menu.bevel(1, 1, 47, foot + 2, 11, 9, 1);
  menu.fillRect(0, foot + 1, 48, 149, 0);
  for (int item = 0; item < 4; ++item) key(menu, item);
  const double cx = (itemLeft + itemRight) / 2.0;
  auto middle = [](int item) { return (itemTops[item] + itemTops[item + 1]) / 2.0; };
  newGameIcon(menu, cx, middle(0));
  topTenIcon(menu, cx, middle(1));
  helpIcon(menu, cx, middle(2));
  quitIcon(menu, cx, middle(3));
  // The plate's name down its right edge.
  const std::string name = cp("МЕНЮ");
  for (std::size_t i = 0; i < name.size(); ++i) {
    menu.text(38, 47 + 14 * static_cast<int>(i), name.substr(i, 1), 15);
  }
  // Black would let the board show through: the black of the balls' rings is dark grey here.
  for (int y = 0; y <= foot; ++y) {
    for (int x = 0; x < 49; ++x) {
      if (menu.at(x, y) == 0) menu.set(x, y, 8);
    }
  }
  // Rounded corners let the board show.
  for (const auto& [x, y] : {std::pair{0, 0}, {48, 0}}) menu.set(x, y, 0);
  return menu;
}

}  // namespace zomp::art
