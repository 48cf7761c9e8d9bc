// The pictures of the screens fit what the game draws over them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "art/picture_reader.h"

namespace zomp::testing {
namespace {

// The head as each of the title screen's four motions shows it.
Picture headInMotion(const Picture& head, int motion) {
  Picture shown = head;
  for (int r = 0; r < 68; ++r) {
    for (int c = 0; c < 68; ++c) {
      int x = c, y = r;
      if (motion == 2) x = 67 - r, y = c;
      if (motion == 3) x = c, y = 67 - r;
      if (motion == 4) x = r, y = c;
      shown.bytes[static_cast<std::size_t>(y) * 68 + x] = head.at(c, r);
    }
  }
  return shown;
}

TEST(ScreenArt, HeadLooksDifferentInEachOfItsFourMotions) {
  const Picture head = readPicture(headPicture);
  for (int a = 1; a <= 4; ++a) {
    for (int b = a + 1; b <= 4; ++b) {
      EXPECT_NE(headInMotion(head, a), headInMotion(head, b)) << "motions " << a << " and " << b;
    }
  }
  // Before the first click the logo shows the head as stored.
  const Picture logo = readPicture(logoPicture);
  EXPECT_EQ(logo.piece(254 - 220, 161 - 160, 68, 68), head);
}

TEST(ScreenArt, BankPiecesAreAllDifferent) {
  for (const GamePicture& file : {digitPicture, stagePicture, lampPicture, ballPicture}) {
    SCOPED_TRACE(file.name);
    std::vector<Picture> pieces;
    for (int i = 0; i < file.strip.count; ++i) {
      pieces.push_back(readImage(file, i));
      for (int j = 0; j < i; ++j) EXPECT_NE(pieces[i], pieces[j]) << i << " and " << j;
    }
  }
}

TEST(ScreenArt, TopTenRowsTakeNamesAndScores) {
  const Picture table = readPicture(topTenPicture);
  const Picture digits = readPicture(digitPicture);
  auto at = [&](int x, int y) { return table.at(x - 200, y - 117); };
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k + 1);
    const int nameY = 153 + 23 * k, digitY = 150 + 23 * k;
    // White wherever a name's characters, the editor's bars and its cursor go.
    int notWhite = 0;
    for (int y = nameY; y <= nameY + 15; ++y) {
      for (int x = 231; x <= 311; ++x) notWhite += at(x, y) != 15;
    }
    EXPECT_EQ(notWhite, 0);
    // The white field is centred on the text's 8 rows, to within what the editor's wipes,
    // which reach 15 rows below the text's top, leave free.
    int above = 0, below = 0;
    while (at(300, nameY - 1 - above) == 15) ++above;
    while (at(300, nameY + 8 + below) == 15) ++below;
    EXPECT_LE(std::abs(above - below), 2) << above << " rows above, " << below << " below";
    // Under the score's digits (up to five, the last at x 379) the cell has the digits'
    // background, so a shorter score leaves no seam.
    int seams = 0;
    for (int y = digitY; y < digitY + 20; ++y) {
      for (int x = 379 - 16 * 4; x < 379 + 16; ++x) seams += at(x, y) != digits.at(0, 0);
    }
    EXPECT_EQ(seams, 0);
  }
}

TEST(ScreenArt, UnlitDigitSegmentsStayQuiet) {
  // An 8 lights every segment, so its colours are the lit ones. In every other digit the
  // faint marks of the unlit segments touch no lit pixel, not even at a corner, and are far
  // fewer than the lit ones, so that a 1 or a 7 reads clean at 1x.
  const Picture eight = readImage(digitPicture, 8);
  std::set<std::uint8_t> lit(eight.bytes.begin(), eight.bytes.end());
  lit.erase(0);
  for (int d = 0; d < 10; ++d) {
    SCOPED_TRACE(d);
    const Picture digit = readImage(digitPicture, d);
    auto isLit = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < 16 && y < 20 && lit.count(digit.at(x, y));
    };
    int litPixels = 0, faint = 0, touching = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (isLit(x, y)) {
          ++litPixels;
        } else if (digit.at(x, y)) {
          ++faint;
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) touching += isLit(x + dx, y + dy);
          }
        }
      }
    }
    EXPECT_EQ(touching, 0);
    EXPECT_LE(3 * faint, litPixels);
  }
}

}  // namespace
}  // namespace zomp::testing
