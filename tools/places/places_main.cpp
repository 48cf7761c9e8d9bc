// Writes the places on the game's screen, as the title's, the menu's, the lose screen's, the
// top ten's and the board's geometry give them, and the arrow the hosts draw, as JSON for the
// page tests:
//   zomp-places FILE.json
// Rectangles are [left, top, right, bottom) in screen pixels, points [x, y]; the areas where a
// click counts (...Area) are hit strictly inside.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "frame/game_files.h"
#include "game/board_geometry.h"
#include "host/common/arrow_cursor.h"
#include "host/common/pointer_keys.h"
#include "input/hit_rect.h"
#include "screens/lose_geometry.h"
#include "screens/menu_geometry.h"
#include "screens/title_geometry.h"
#include "screens/top_ten_geometry.h"

namespace {

using nlohmann::json;
using namespace zomp;

json rect(int left, int top, int width, int height) {
  return json::array({left, top, left + width, top + height});
}

json area(const HitRect& rect) {
  return json::array({rect.left, rect.top, rect.right, rect.bottom});
}

json centre(const HitRect& area) {
  const ScreenPlace place = centreOf(area);
  return json::array({place.x, place.y});
}

// Where a ball lies at (x, y).
json ball(int x, int y) {
  return rect(x, y, ballSize, ballSize);
}

json places() {
  json wheels = json::array();
  for (int column = 0; column < 3; ++column) {
    const int left = wheelLeftX(column);
    const SlotPosition* slots = slotPositions[uprightPose];
    wheels.push_back({
        {"centre", json::array({wheelCentre(column).x, wheelCentre(column).y})},
        {"area", rect(left, wheelTop, wheelSize, wheelSize)},
        {"top", ball(left + slots[0].dx, slots[0].y)},
        {"leftCup", ball(left + slots[1].dx, slots[1].y)},
        {"rightCup", ball(left + slots[3].dx, slots[3].y)},
    });
  }
  json incomingBalls = json::array();
  for (int column = 0; column < 3; ++column)
    incomingBalls.push_back(ball(ballX(column), incomingY));
  // Each place's name as the name entry types it: its cells and the cursor's after them, from
  // the name's top to the depth that a rubbed-out character is wiped to.
  json nameFields = json::array();
  for (int place = 1; place <= 10; ++place) {
    nameFields.push_back(json::array({topTenNameX, topTenNameY(place),
                                      topTenNameX + int(longestTypedName + 1) * nameCellWidth,
                                      topTenNameY(place) + nameWipeDepth + 1}));
  }
  json arrow = json::array();  // its rows from the tip down: 'X' black, 'o' white, '.' none
  for (const std::string_view row : common::arrowRows) arrow.push_back(std::string(row));
  json menuItems = json::array();
  json menuItemHits = json::array();
  for (const HitRect& item : menuItemAreas) {
    menuItems.push_back(centre(item));
    menuItemHits.push_back(area(item));
  }
  return {
      {"logo", rect(logoX, logoY, logoWidth, logoHeight)},
      {"head", centre(headArea)},
      {"startButton", centre(startButtonArea)},
      {"startButtonArea", area(startButtonArea)},
      {"wheels", wheels},
      {"leftStore", ball(leftStoreX, storeY)},
      {"rightStore", ball(rightStoreX, storeY)},
      {"leftStoreArea", area(leftStoreArea)},
      {"incomingBalls", incomingBalls},
      {"boardMenuButton", centre(menuButtonArea)},
      {"menu", rect(menuX, menuY, menuWidth, menuHeight)},
      {"menuItems", menuItems},  // new game, top ten, help, quit
      {"menuItemAreas", menuItemHits},
      {"topTen", rect(topTenX, topTenY, topTenWidth, topTenHeight)},
      {"nameFields", nameFields},  // places 1 to 10
      {"loseFrame", json::array({loseFrameLeft, loseFrameTop, loseFrameRight, loseFrameBottom})},
      {"losePicture", rect(losePictureX, losePictureY, losePictureWidth, losePictureHeight)},
      {"arrow", arrow},
      // Where Z and C press, the left and the right store.
      {"storeKeys",
       json::array({json::array({common::leftStorePlace.x, common::leftStorePlace.y}),
                    json::array({common::rightStorePlace.x, common::rightStorePlace.y})})},
  };
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zomp-places FILE.json\n";
    return 2;
  }
  std::ofstream out(argv[1]);
  out << places().dump(2) << '\n';
  out.close();
  if (!out) {
    std::cerr << "zomp-places: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
