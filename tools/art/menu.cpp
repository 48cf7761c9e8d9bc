// The pop-up menu: four keys with icons (new game, top ten, help, quit) over a grey plate.
#include "canvas.h"
#include "geometry.h"
#include "marks.h"
#include "pictures.h"
#include "screens/menu_geometry.h"

namespace zomp::art {
namespace {

// An item's click rectangle on the picture; its key lies strictly inside.
constexpr int itemLeft(int item) {
  return menuItemAreas[item].left - menuX;
}
constexpr int itemRight(int item) {
  return menuItemAreas[item].right - menuX;
}
constexpr int itemTop(int item) {
  return menuItemAreas[item].top - menuY;
}
constexpr int itemBottom(int item) {
  return menuItemAreas[item].bottom - menuY;
}

void key(Canvas& menu, int item) {
  const int l = itemLeft(item) + 1, r = itemRight(item) - 1;
  const int t = itemTop(item) + 1, b = itemBottom(item) - 1;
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

Canvas makeMenu(Language set) {
  Canvas menu(menuWidth, menuHeight);
  // A blue plate, the same as the menu button's, out of which it rises: its foot covers the
  // button plate's top edge and then lets that plate show (black is not drawn), so the two
  // join without a seam and the button stays whole.
  const int foot = menuPlateTop + 1 - menuY;
  const int right = menuWidth - 1;
  menu.fillRect(0, 0, right, foot, 1);
  menu.bevel(0, 0, right, foot + 2, 9, 8, 1);
  menu.bevel(1, 1, right - 1, foot + 2, 11, 9, 1);
  menu.fillRect(0, foot + 1, right, menuHeight - 1, 0);
  for (int item = 0; item < 4; ++item) key(menu, item);
  auto centreX = [](int item) { return (itemLeft(item) + itemRight(item)) / 2.0; };
  auto centreY = [](int item) { return (itemTop(item) + itemBottom(item)) / 2.0; };
  newGameIcon(menu, centreX(0), centreY(0));
  topTenIcon(menu, centreX(1), centreY(1));
  helpIcon(menu, centreX(2), centreY(2));
  quitIcon(menu, centreX(3), centreY(3));
  // The plate's name down its right edge.
  const std::string name = words(set, "МЕНЮ", "MENU");
  menu.textRoom({37, 44, right - 1, 101});
  for (std::size_t i = 0; i < name.size(); ++i) {
    menu.text(38, 47 + 14 * static_cast<int>(i), name.substr(i, 1), 15);
  }
  // Black would let the board show through: the black of the balls' rings is dark grey here.
  for (int y = 0; y <= foot; ++y) {
    for (int x = 0; x < menuWidth; ++x) {
      if (menu.at(x, y) == 0) menu.set(x, y, 8);
    }
  }
  // Rounded corners let the board show.
  for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}}) menu.set(x, y, 0);
  return menu;
}

}  // namespace zomp::art
