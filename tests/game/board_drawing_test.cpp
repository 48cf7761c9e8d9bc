#include "game/board_drawing.h"

#include <gtest/gtest.h>

#include "game/board_geometry.h"
#include "game/board_setup.h"
#include "input/mouse.h"

namespace zomp::testing {
namespace {

using BoardDrawing = BoardTest;

TEST_F(BoardDrawing, WheelIsUprightWithItsBallsLaidOverThePicture) {
  paintScreen(boardColour);
  for (int column = 0; column < 3; ++column) {
    setWheel(column, 1, 2, 3, 4);
    if (column == 1) state.wheels[1][leftSlot] = 0;  // an empty slot shows the wheel
    drawWheel(state, column);
  }
  const int lefts[3] = {201, 273, 345};
  for (int column = 0; column < 3; ++column) {
    const int x = lefts[column];
    SCOPED_TRACE(column);
    EXPECT_EQ(screen().wheelMarkAt(x), wheelMark(0, column));
    EXPECT_EQ(screen().ballAt(x + 24, 204), 1);
    EXPECT_EQ(screen().ballAt(x + 0, 231), column == 1 ? 0 : 2);
    EXPECT_EQ(screen().ballAt(x + 25, 254), 3);
    EXPECT_EQ(screen().ballAt(x + 49, 231), 4);
    // The wheel picture covers its square; the board around it is untouched.
    EXPECT_EQ(machine.screen.at(x + 71, 275), 0);
    EXPECT_EQ(machine.screen.at(x + 71, 276), boardColour);
    EXPECT_EQ(machine.screen.at(x + 71, 203), boardColour);
  }
  EXPECT_EQ(machine.screen.at(273 + 10, 240), 0);  // the empty left slot of wheel 1
}

TEST_F(BoardDrawing, BallsAreOredOntoTheWheelPicture) {
  // A wheel picture that is not black under a ball shows through the ball's colour bits.
  const Image dark = wheelImage[0][0];
  std::vector<std::uint8_t> grey(dark, dark + ImageSize(0, 0, 71, 71));
  std::fill(grey.begin() + 4, grey.end(), std::uint8_t{1});
  wheelImage[0][0] = grey.data();
  setWheel(0, 1, 0, 0, 0);  // colour index 10 laid over 1
  drawWheel(state, 0);
  wheelImage[0][0] = dark;
  EXPECT_EQ(machine.screen.at(201 + 24, 204), 11);
}

TEST_F(BoardDrawing, QueueDrawsItsBallsAndBlanksThePlaceAboveThem) {
  paintScreen(boardColour);
  setQueue(0, {});
  setQueue(1, {4, 3, 2});
  setQueue(2, {1, 2, 3, 4, 1, 2, 3, 4});
  for (int column = 0; column < 3; ++column) drawQueue(column);
  // Empty column: only the bottom cell is blanked.
  EXPECT_TRUE(screen().erasedAt(226, 183));
  EXPECT_EQ(machine.screen.at(226, 182), boardColour);
  EXPECT_EQ(machine.screen.at(226 + 22, 183), boardColour);
  EXPECT_EQ(screen().ballAt(298, 183), 4);
  EXPECT_EQ(screen().ballAt(298, 162), 3);
  // The blank above the top ball is one pixel higher than a ball: it takes the top ball's
  // first row as well.
  EXPECT_TRUE(screen().erasedAt(298, 120));
  EXPECT_EQ(machine.screen.at(298, 119), boardColour);
  EXPECT_EQ(machine.screen.at(298, 142), ballPixel(2));
  const int cellY[8] = {183, 162, 141, 120, 99, 78, 57, 36};
  for (int cell = 0; cell < 7; ++cell) EXPECT_EQ(screen().ballAt(370, cellY[cell]), cell % 4 + 1);
  EXPECT_EQ(machine.screen.at(370, 37), ballPixel(4));
  EXPECT_TRUE(screen().erasedAt(370, 15));  // a full queue blanks the incoming place
}

struct ScoreCase {
  std::int16_t before;  // the score shown before, 0 for none
  bool resetFirst;
  std::int16_t value;
  const char* field;
};

TEST_F(BoardDrawing, ScoreFieldIsRightAlignedOverTheDigitsLeftOfIt) {
  const ScoreCase cases[] = {
      {0, true, 0, "0000"},     {0, true, 7, "0007"},     {0, true, 42, "0042"},
      {130, true, 105, "0105"}, {100, false, 99, "0199"}, {0, true, 999, "0999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    resetScoreDigits();
    if (c.before) showScore(c.before);
    if (c.resetFirst) resetScoreDigits();
    showScore(c.value);
    EXPECT_EQ(screen().scoreField(), c.field);
  }
}

TEST_F(BoardDrawing, HundredthScoreUpdateRaisesTheLevel) {
  const int seconds[11] = {4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
  const int hundredths[11] = {0, 0, 7, 4, 1, 8, 5, 2, 9, 6, 3};
  for (int next = 2; next <= 10; ++next) {
    SCOPED_TRACE(next);
    for (int update = 1; update < 100; ++update) showScore(1);
    EXPECT_EQ(level, next - 1);
    EXPECT_EQ(levelPoints, 99);
    EXPECT_EQ(screen().stageAt(), next == 2 ? 0 : next - 1);
    showScore(1);
    EXPECT_EQ(level, next);
    EXPECT_EQ(levelPoints, 0);
    EXPECT_EQ(screen().stageAt(), next);
    EXPECT_EQ(dropSeconds, seconds[next]);
    EXPECT_EQ(dropHundredths, hundredths[next]);
  }
  // Level 10 is the last: its hundredth update only starts the count again.
  paintScreen(boardColour);
  for (int update = 0; update < 100; ++update) showScore(1);
  EXPECT_EQ(level, 10);
  EXPECT_EQ(levelPoints, 0);
  EXPECT_EQ(dropSeconds, 1);
  EXPECT_EQ(dropHundredths, 3);
  EXPECT_EQ(screen().stageAt(), boardColour);
}

TEST_F(BoardDrawing, BoardOfANewGame) {
  paintScreen(3);
  setQueue(0, {});  // as after the reset
  mouseShow();
  drawBoard(state);
  const auto s = screen();
  EXPECT_EQ(s.scoreField(), "0000");
  EXPECT_EQ(s.stageAt(), 1);
  for (int column = 0; column < 3; ++column) {
    EXPECT_EQ(s.wheelMarkAt(201 + 72 * column), wheelMark(0, column));
    EXPECT_TRUE(s.erasedAt(226 + 72 * column, 183));
    EXPECT_EQ(machine.screen.at(226 + 72 * column, 15), boardColour);  // no incoming ball
  }
  EXPECT_EQ(s.lampAt(), boardColour);
  EXPECT_EQ(machine.screen.at(0, 0), boardColour);
  EXPECT_EQ(machine.screen.at(639, 479), boardColour);
  EXPECT_TRUE(cursorShown());
  EXPECT_EQ(drawingSettings().fillPattern, solidFill);
  EXPECT_EQ(drawingSettings().fillColour, 0);
}

}  // namespace
}  // namespace zomp::testing
