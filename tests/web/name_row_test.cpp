// Where the new name is typed: the one place of the top ten whose name cells the game has drawn
// on since the name entry began, whatever else of the screen changed meanwhile.
#include "host/web/name_row.h"

#include <gtest/gtest.h>

#include <vector>

#include "frame/host.h"

namespace zomp::web {
namespace {

using Pixels = std::vector<std::uint8_t>;

// A screen of many colours, as the table over the board is.
Pixels busyScreen() {
  Pixels pixels(screenWidth * screenHeight);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7 % 16);
  return pixels;
}

void draw(Pixels& pixels, int x, int y) {
  pixels[y * screenWidth + x] ^= 1;
}

TEST(NameRow, ThePlaceIsTheOneWhoseNameCellsChanged) {
  const Pixels atEntry = busyScreen();
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> drawn;  // pixels the game changed since
    int place;
  } cases[] = {
      {"nothing drawn yet", {}, 0},
      {"the cursor's line in the first cell of place 4",
       {{231 + 5, 153 + 3 * 23 + 1}, {231 + 5, 153 + 3 * 23 + 2}},
       4},
      {"the cursor after seven letters, in place 10", {{231 + 7 * 10 + 5, 153 + 9 * 23}}, 10},
      {"a character rubbed out to the wipe's depth in place 1", {{240, 153 + 15}}, 1},
      {"the board around the table, and a score's digits", {{10, 10}, {379, 150}, {600, 470}}, 0},
      {"beside the name cells, between two rows", {{230, 160}, {311, 160}, {250, 153 + 16}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Pixels now = atEntry;
    for (const auto& [x, y] : c.drawn) draw(now, x, y);
    EXPECT_EQ(typedPlace(atEntry.data(), now.data()), c.place);
  }
}

TEST(NameRow, EachPlaceHasItsOwnRowsOnTheScreen) {
  for (int place = 1; place <= 10; ++place) {
    SCOPED_TRACE(place);
    const common::PixelRect row = typedNameArea(place);
    EXPECT_FALSE(row.empty());
    EXPECT_GE(row.top, 0);
    EXPECT_LE(row.bottom, screenHeight);
    if (place < 10) {
      EXPECT_LE(row.bottom, typedNameArea(place + 1).top);
    }
  }
}

}  // namespace
}  // namespace zomp::web
