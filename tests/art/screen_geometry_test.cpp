// The screens' own places (screens/*_geometry.h) against the pictures drawn for them: every
// click rectangle and every place the game draws into lies on the picture under it, where
// that picture shows something.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/picture_reader.h"
#include "frame/host.h"
#include "pictures/digits.h"
#include "screens/lose_geometry.h"
#include "screens/menu_geometry.h"
#include "screens/title_geometry.h"
#include "screens/top_ten_geometry.h"

namespace zomp::testing {
namespace {

// A picture as a screen draws it: the file, its size and its top-left corner on the screen.
struct Drawn {
  std::string_view file;
  int x, y, width, height;
  Rect onScreen() const { return {x, y, x + width - 1, y + height - 1}; }
};

constexpr Drawn logo{logoPicture.name, logoX, logoY, logoWidth, logoHeight};
constexpr Drawn menu{menuPicture.name, menuX, menuY, menuWidth, menuHeight};
constexpr Drawn topTen{topTenPicture.name, topTenX, topTenY, topTenWidth, topTenHeight};

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 &&
         inner.y2 <= outer.y2;
}

::testing::AssertionResult liesIn(const Rect& inner, const Rect& outer) {
  if (inside(inner, outer)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << inner.x1 << ", " << inner.y1 << ")-(" << inner.x2 << ", " << inner.y2
         << ") is not within (" << outer.x1 << ", " << outer.y1 << ")-(" << outer.x2 << ", "
         << outer.y2 << ")";
}

TEST(ScreenGeometry, ClickRectanglesLieOnTheirPicturesWhereTheyAreDrawn) {
  // A rectangle counts strictly inside; all of it, its edge too, lies on the picture, and none
  // of it on the menu's black, which is not drawn and would let the board show through.
  struct Case {
    std::string what;
    HitRect area;
    Drawn picture;
    int seeThrough;  // -1: the picture is drawn whole
  };
  std::vector<Case> cases = {
      {"head", headArea, logo, -1},
      {"start button", startButtonArea, logo, -1},
  };
  const char* items[] = {"new game", "top ten", "help", "quit"};
  for (int item = 0; item < 4; ++item) cases.push_back({items[item], menuItemAreas[item], menu, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rect area{c.area.left, c.area.top, c.area.right, c.area.bottom};
    ASSERT_TRUE(liesIn(area, c.picture.onScreen()));
    const Picture picture =
        readPicture(std::string(c.picture.file), c.picture.width, c.picture.height);
    int shownThrough = 0;
    for (int y = area.y1; y <= area.y2; ++y) {
      for (int x = area.x1; x <= area.x2; ++x) {
        shownThrough += picture.at(x - c.picture.x, y - c.picture.y) == c.seeThrough;
      }
    }
    EXPECT_EQ(shownThrough, 0);
  }
}

TEST(ScreenGeometry, DrawnPlacesLieOnThePicturesUnderThem) {
  struct Case {
    std::string what;
    Rect place, under;
  };
  const Rect screen{0, 0, screenWidth - 1, screenHeight - 1};
  const Rect frame{loseFrameLeft, loseFrameTop, loseFrameRight, loseFrameBottom};
  const Rect loseInside{losePictureX, losePictureY, losePictureX + losePictureWidth - 1,
                        losePictureY + losePictureHeight - 1};
  std::vector<Case> cases = {
      {"logo", logo.onScreen(), screen},
      {"head", {headX, headY, headX + headSize - 1, headY + headSize - 1}, logo.onScreen()},
      {"menu", menu.onScreen(), screen},
      {"top ten", topTen.onScreen(), screen},
      {"lose frame", frame, screen},
      {"lose picture", loseInside, frame},
  };
  for (int place = 1; place <= 10; ++place) {
    const std::string row = " of place " + std::to_string(place);
    // Five digits, the most a score has, the last one at topTenLastDigitX.
    const int digitY = topTenDigitY(place);
    cases.push_back({"score" + row,
                     {topTenLastDigitX - 4 * digitWidth, digitY, topTenLastDigitX + digitWidth - 1,
                      digitY + 19},
                     topTen.onScreen()});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(liesIn(c.place, c.under));
  }
}

TEST(ScreenGeometry, NameEditorStaysOnTheWhiteFieldOfEveryRow) {
  // With a whole name typed the cursor blinks in the cell after it, and every cell is wiped
  // down to nameWipeDepth rows below the name's top: all of that is the field's white, so the
  // editor leaves no mark on the table.
  const Picture table = readPicture(std::string(topTen.file), topTen.width, topTen.height);
  const int reachX = topTenNameX + (static_cast<int>(longestTypedName) + 1) * nameCellWidth;
  for (int place = 1; place <= 10; ++place) {
    SCOPED_TRACE(place);
    const Rect field{topTenNameX, topTenNameY(place), reachX, topTenNameY(place) + nameWipeDepth};
    ASSERT_TRUE(liesIn(field, topTen.onScreen()));
    int notWhite = 0;
    for (int y = field.y1; y <= field.y2; ++y) {
      for (int x = field.x1; x <= field.x2; ++x)
        notWhite += table.at(x - topTenX, y - topTenY) != 15;
    }
    EXPECT_EQ(notWhite, 0);
  }
}

}  // namespace
}  // namespace zomp::testing
