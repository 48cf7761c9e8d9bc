// The board picture leaves black every place where the game puts an image or erases one, so
// that no drawing leaves a hole in it, and its buttons lie inside their click rectangles.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/picture_reader.h"
#include "game/board_geometry.h"

namespace zomp::testing {
namespace {

struct Place {
  std::string what;
  Rect rect;
};

Rect square(int x, int y, int size) {
  return {x, y, x + size - 1, y + size - 1};
}

std::vector<Place> drawnPlaces() {
  std::vector<Place> places;
  for (int c = 0; c < 3; ++c) {
    const std::string column = " of column " + std::to_string(c);
    places.push_back({"wheel" + column, square(201 + 72 * c, 204, 72)});
    // Queue cells 0 to 7 and the incoming ball (cell 8), erased as 22 x 22 squares.
    for (int cell = 0; cell <= 8; ++cell) {
      places.push_back(
          {"cell " + std::to_string(cell) + column, square(226 + 72 * c, 183 - 21 * cell, 22)});
    }
    places.push_back({"first flash" + column, square(226 + 72 * c, 290, 22)});
    places.push_back({"second flash" + column, square(226 + 72 * c, 340, 22)});
  }
  places.push_back({"left store", square(179, 231, 22)});
  places.push_back({"right store", square(416, 231, 22)});
  places.push_back({"score field", {452, 128, 515, 147}});
  places.push_back({"stage label", {483, 158, 523, 168}});
  places.push_back({"lamp", square(474, 107, 15)});
  return places;
}

TEST(BoardArt, BlackBehindEveryPlaceTheGameDrawsOrErases) {
  const Picture board = readPicture(boardPicture);
  for (const Place& place : drawnPlaces()) {
    SCOPED_TRACE(place.what);
    int drawn = 0;
    for (int y = place.rect.y1; y <= place.rect.y2; ++y) {
      for (int x = place.rect.x1; x <= place.rect.x2; ++x) drawn += board.at(x, y) != 0;
    }
    EXPECT_EQ(drawn, 0);
  }
}

// A button lies inside its click rectangle when the rectangle's edge, where a click does not
// count, runs through one plain colour and the inside shows the button in other colours.
void expectButtonInside(const Picture& picture, Rect edge) {
  std::set<std::uint8_t> border;
  for (int x = edge.x1; x <= edge.x2; ++x) {
    border.insert(picture.at(x, edge.y1));
    border.insert(picture.at(x, edge.y2));
  }
  for (int y = edge.y1; y <= edge.y2; ++y) {
    border.insert(picture.at(edge.x1, y));
    border.insert(picture.at(edge.x2, y));
  }
  ASSERT_EQ(border.size(), 1u);
  std::set<std::uint8_t> inside;
  for (int y = edge.y1 + 1; y < edge.y2; ++y) {
    for (int x = edge.x1 + 1; x < edge.x2; ++x) inside.insert(picture.at(x, y));
  }
  inside.erase(*border.begin());
  EXPECT_GE(inside.size(), 2u);
}

TEST(BoardArt, ButtonsLieInsideTheirClickRectangles) {
  struct Case {
    const char* what;
    GamePicture file;
    int left, top;  // the picture's place on the screen
    Rect click;     // on the screen
  };
  const Case cases[] = {
      {"menu button", boardPicture, 0, 0, {85, 400, 115, 430}},
      {"start button", logoPicture, 220, 160, {350, 260, 400, 310}},
      {"new game", menuPicture, 78, 252, {82, 257, 113, 294}},
      {"top ten", menuPicture, 78, 252, {82, 294, 113, 328}},
      {"help", menuPicture, 78, 252, {82, 328, 113, 362}},
      {"quit", menuPicture, 78, 252, {82, 362, 113, 397}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture picture = readPicture(c.file);
    expectButtonInside(picture, {c.click.x1 - c.left, c.click.y1 - c.top, c.click.x2 - c.left,
                                 c.click.y2 - c.top});
  }
}

TEST(BoardArt, StoresShowASocketInsideTheirClickRectangles) {
  // Round each store's ball place the board shows something to click inside the store's
  // rectangle, left of the left store's ball and right of the right store's.
  const Picture board = readPicture(boardPicture);
  const Rect handles[] = {{153, 224, 178, 255}, {438, 224, 465, 255}};
  for (const Rect& r : handles) {
    std::set<std::uint8_t> colours;
    for (int y = r.y1; y <= r.y2; ++y) {
      for (int x = r.x1; x <= r.x2; ++x) colours.insert(board.at(x, y));
    }
    EXPECT_GE(colours.size(), 3u);
  }
}

TEST(BoardArt, OpenMenuRisesCleanlyOutOfTheButtonPlate) {
  // The screen with the menu open: the menu strip (at 78, 252; black not drawn) over the
  // board.
  const Picture board = readPicture(boardPicture);
  const Picture menu = readPicture(menuPicture);
  Picture screen = board;
  for (int y = 0; y < 150; ++y) {
    for (int x = 0; x < 49; ++x) {
      if (menu.at(x, y))
        screen.bytes[static_cast<std::size_t>(252 + y) * 640 + 78 + x] = menu.at(x, y);
    }
  }
  // The strip's sides run on straight into the plate's, from under its top edge to the
  // plate's foot.
  for (const int x : {78, 79, 125, 126}) {
    std::set<std::uint8_t> side;
    for (int y = 256; y <= 440; ++y) side.insert(screen.at(x, y));
    EXPECT_EQ(side.size(), 1u) << "side at x " << x;
  }
  // No seam across the strip where it meets the plate, beside the keys.
  std::set<std::uint8_t> joint;
  for (int y = 380; y <= 399; ++y) {
    for (int x = 114; x <= 124; ++x) joint.insert(screen.at(x, y));
  }
  EXPECT_EQ(joint.size(), 1u);
  // The plate is no wider than the strip: beside it only the perforated background.
  for (int y = 380; y <= 460; ++y) {
    for (const int x : {70, 74, 77, 127, 130, 134}) {
      EXPECT_TRUE(board.at(x, y) == 0 || board.at(x, y) == 8) << x << ", " << y;
    }
  }
  // The button stays whole with the menu open.
  const HitRect button = menuButtonArea;
  const int width = button.right - button.left + 1, height = button.bottom - button.top + 1;
  EXPECT_EQ(screen.piece(button.left, button.top, width, height),
            board.piece(button.left, button.top, width, height));
}

}  // namespace
}  // namespace zomp::testing
