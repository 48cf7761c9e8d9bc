// The artwork as files: every picture the game reads, with its size and colours.
#include <gtest/gtest.h>

#include <queue>

#include "art/picture_reader.h"

namespace zomp::testing {
namespace {

TEST(PictureFiles, EachHasItsExactSizeAndOnlyTheSixteenColours) {
  for (const GamePicture& picture : checkedPictures) {
    SCOPED_TRACE(picture.name);
    const std::vector<std::uint8_t> bytes = readGameFile(std::string(picture.name));
    EXPECT_EQ(bytes.size(), static_cast<std::size_t>(picture.width) * picture.height);
    for (const std::uint8_t colour : bytes) {
      ASSERT_LE(colour, 15);
    }
  }
}

// Pixels of the see-through colour that cannot reach the picture's edge through that colour:
// holes where something shows through that was meant to be drawn.
int enclosedPixels(const Picture& picture, std::uint8_t seeThrough) {
  std::vector<bool> reached(picture.bytes.size());
  std::queue<std::pair<int, int>> open;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    const std::size_t i = static_cast<std::size_t>(y) * picture.width + x;
    if (reached[i] || picture.bytes[i] != seeThrough) return;
    reached[i] = true;
    open.emplace(x, y);
  };
  for (int x = 0; x < picture.width; ++x) visit(x, 0), visit(x, picture.height - 1);
  for (int y = 0; y < picture.height; ++y) visit(0, y), visit(picture.width - 1, y);
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop();
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }
  int enclosed = 0;
  for (std::size_t i = 0; i < reached.size(); ++i) {
    enclosed += picture.bytes[i] == seeThrough && !reached[i];
  }
  return enclosed;
}

TEST(PictureFiles, SeeThroughColoursShowOnlyRoundTheEdges) {
  // The lose picture lets its brown frame show through its yellow, the menu the board through
  // its black; both only round their outline, never through holes in what they show.
  struct Case {
    GamePicture file;
    Rect solid;  // a part that must be fully drawn
  };
  const Case cases[] = {
      {losePicture, {20, 20, 330, 190}},
      {menuPicture, {1, 1, 47, 145}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.name);
    const Picture picture = readPicture(c.file);
    const auto seeThrough = static_cast<std::uint8_t>(c.file.transparent);
    EXPECT_EQ(enclosedPixels(picture, seeThrough), 0);
    int seen = 0;
    for (int y = c.solid.y1; y <= c.solid.y2; ++y) {
      for (int x = c.solid.x1; x <= c.solid.x2; ++x) seen += picture.at(x, y) == seeThrough;
    }
    EXPECT_EQ(seen, 0);
  }
  // The lose frame does show: some yellow lies along the picture's edge.
  const Picture lose = readPicture(losePicture);
  EXPECT_EQ(lose.at(0, 0), 14);
  EXPECT_EQ(lose.at(349, 105), 14);
}

}  // namespace
}  // namespace zomp::testing
