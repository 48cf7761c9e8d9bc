// The wheels and balls fit each other: a ball laid over a wheel in OR mode shows exactly its
// own pixels, in every pose and every slot, and each column's wheel and tube carry the colour
// of its ball.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

#include "art/picture_reader.h"
#include "game/board_geometry.h"

namespace zomp::testing {
namespace {

Picture wheel(int pose, int column) {
  return readImage(wheelPictures[pose], column);
}

Picture ball(int colour) {
  return readImage(ballPicture, colour - 1);
}

// The colour a ball shows most.
std::uint8_t mainColour(const Picture& picture) {
  std::map<std::uint8_t, int> counts;
  for (const std::uint8_t colour : picture.bytes) {
    if (colour) ++counts[colour];
  }
  std::uint8_t best = 0;
  for (const auto& [colour, count] : counts) {
    if (!best || count > counts[best]) best = colour;
  }
  return best;
}

std::set<std::uint8_t> coloursIn(const Picture& picture) {
  return {picture.bytes.begin(), picture.bytes.end()};
}

TEST(WheelArt, BallsLaidInOrModeShowExactlyTheirOwnPixels) {
  for (int colour = 1; colour <= 4; ++colour) {
    const Picture b = ball(colour);
    for (int pose = 0; pose < 3; ++pose) {
      for (int column = 0; column < 3; ++column) {
        const Picture w = wheel(pose, column);
        for (int slot = 0; slot < 4; ++slot) {
          SCOPED_TRACE(::testing::Message() << "ball " << colour << " pose " << pose << " wheel "
                                            << column << " slot " << slot);
          const SlotPosition place = slotPositions[pose][slot];
          int spoiled = 0;
          for (int y = 0; y < 21; ++y) {
            for (int x = 0; x < 21; ++x) {
              if (b.at(x, y) && w.at(place.dx + x, place.y - wheelTop + y)) ++spoiled;
            }
          }
          EXPECT_EQ(spoiled, 0);
        }
      }
    }
  }
}

TEST(WheelArt, BallsAreRoundAndLeaveTheirLastColumnUnused) {
  // The black corners of a ball picture keep the wheel showing round it, and the never
  // captured last column of the ball picture stays empty.
  const Picture balls = readPicture(ballPicture);
  for (int colour = 1; colour <= 4; ++colour) {
    const Picture b = ball(colour);
    EXPECT_EQ(b.at(0, 0), 0);
    EXPECT_EQ(b.at(20, 20), 0);
    EXPECT_NE(b.at(10, 10), 0);
  }
  for (int y = 0; y < 84; ++y) EXPECT_EQ(balls.at(21, y), 0);
}

TEST(WheelArt, ErasingOrStoringBesideAWheelCutsNothingOutOfIt) {
  // The 22 x 22 erase of queue cell 0 (x 226 + 72c, y 183 to 204) reaches the wheel's top row;
  // the erase of the right store and its ball (from x 416) reach wheel 2's last column.
  for (int pose = 0; pose < 3; ++pose) {
    for (int column = 0; column < 3; ++column) {
      SCOPED_TRACE(::testing::Message() << "pose " << pose << " wheel " << column);
      const Picture w = wheel(pose, column);
      for (int dx = 25; dx <= 46; ++dx) EXPECT_EQ(w.at(dx, 0), 0) << dx;
      if (column == 2) {
        for (int y = 231 - 204; y <= 252 - 204; ++y) EXPECT_EQ(w.at(71, y), 0) << y;
      }
    }
  }
  for (int colour = 1; colour <= 4; ++colour) {
    const Picture b = ball(colour);
    for (int y = 0; y < 21; ++y) EXPECT_EQ(b.at(0, y), 0);
  }
}

TEST(WheelArt, WheelsStayInsideTheirPictureWithAMargin) {
  // Nothing of a wheel is cut off by the edge of its 72 x 72 picture: the two outermost rows
  // and columns are black, so the cups end inside and two wheels side by side keep four
  // black columns between them.
  for (int pose = 0; pose < 3; ++pose) {
    for (int column = 0; column < 3; ++column) {
      SCOPED_TRACE(::testing::Message() << "pose " << pose << " wheel " << column);
      const Picture w = wheel(pose, column);
      int drawn = 0;
      for (int i = 0; i < 72; ++i) {
        for (const int edge : {0, 1, 70, 71}) drawn += (w.at(i, edge) != 0) + (w.at(edge, i) != 0);
      }
      EXPECT_EQ(drawn, 0);
    }
  }
}

TEST(WheelArt, EachColumnCarriesTheColourOfItsBall) {
  const Picture board = readPicture(boardPicture);
  std::array<std::uint8_t, 3> own{};
  for (int column = 0; column < 3; ++column) own[column] = mainColour(ball(column + 1));
  EXPECT_EQ(std::set<std::uint8_t>(own.begin(), own.end()).size(), 3u);
  const std::uint8_t joker = mainColour(ball(4));
  for (int column = 0; column < 3; ++column) EXPECT_NE(joker, own[column]);

  for (int column = 0; column < 3; ++column) {
    SCOPED_TRACE(column);
    // The tube's walls, left of the cells at x 226 + 72c, from the incoming place to the wheel.
    const int x = 226 + 72 * column;
    const std::set<std::uint8_t> tube = coloursIn(board.piece(x - 4, 15, 4, 189));
    for (int pose = 0; pose < 3; ++pose) {
      const std::set<std::uint8_t> wheelColours = coloursIn(wheel(pose, column));
      for (int other = 0; other < 3; ++other) {
        EXPECT_EQ(wheelColours.count(own[other]), other == column ? 1u : 0u);
        EXPECT_EQ(tube.count(own[other]), other == column ? 1u : 0u);
      }
    }
  }
}

}  // namespace
}  // namespace zomp::testing
