// Turning the wheels by mouse as played: which wheel a press turns, the poses of both
// directions on the screen, a held button, and presses lost during a rotation.
#include <gtest/gtest.h>

#include "e2e/game_script.h"

namespace zomp::testing {
namespace {

using GameWheels = GamePlay;

TEST_F(GameWheels, PressPicksTheWheelFromX) {
  const struct {
    int x, y, column;  // column -1: outside the board, nothing turns
  } cases[] = {{273, 240, 0},  {274, 240, 1},  {345, 240, 1},  {346, 240, 2},
               {430, 240, 2},  {201, 240, -1}, {437, 240, -1}, {300, 204, -1},
               {300, 276, -1}, {202, 205, 0},  {436, 275, 2}};
  Timeline t;
  double at = 1.2;
  for (std::size_t i = 0; i < std::size(cases); ++i, at += 0.5) {
    t.at(at).does("press 1 " + std::to_string(cases[i].x) + " " + std::to_string(cases[i].y));
    t.at(at + 0.03).state("press" + std::to_string(i) + ".json").does("release");
  }
  play(t);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].x);
    SCOPED_TRACE(cases[i].y);
    const auto s = readState("press" + std::to_string(i) + ".json");
    EXPECT_EQ(s["mouseX"], cases[i].x);
    EXPECT_EQ(s["mouseY"], cases[i].y);
    EXPECT_EQ(s["rotationLock"], cases[i].column >= 0);
    if (cases[i].column >= 0) {
      EXPECT_EQ(s["rotatingColumn"], cases[i].column);
      EXPECT_EQ(s["rotatingWheelX"], 201 + 72 * cases[i].column);
    }
  }
}

// The ball of the top slot, followed through both directions of a quarter turn.
TEST_F(GameWheels, BothDirectionsShowTheirPosesInOrder) {
  Timeline t;
  t.at(1.05).state("dropped.json");
  t.at(1.20).does("press 2 " + point(wheel(0)));  // right button alone: wheel 0 clockwise
  t.at(1.25).does("release");
  t.at(1.35).dump("cw1.dump").state("cw1.json");
  t.at(1.45).dump("cw2.dump");
  t.at(1.55).dump("cw3.dump").state("cw3.json");
  t.at(2.00).does("press 1 " + point(wheel(2)));  // left button: wheel 2 counter-clockwise
  t.at(2.05).does("release");
  t.at(2.15).dump("ccw1.dump").state("ccw1.json");
  t.at(2.25).dump("ccw2.dump");
  t.at(2.35).dump("ccw3.dump").state("ccw3.json");
  play(t);
  const auto dropped = readState("dropped.json");
  const int b0 = dropped["wheels"][0][0], b1 = dropped["wheels"][1][0],
            b2 = dropped["wheels"][2][0];

  // Clockwise: the data turns first (top to right), then 60 degrees, 30 degrees, upright.
  EXPECT_EQ(readState("cw1.json")["wheels"][0], (std::vector<int>{0, 0, 0, b0}));
  const auto cw1 = readDump("cw1.dump"), cw2 = readDump("cw2.dump"), cw3 = readDump("cw3.dump");
  EXPECT_EQ(probe(cw1).wheelMarkAt(201), wheelMark(2, 0));
  EXPECT_EQ(probe(cw1).ballAt(201 + 38, 208), b0);
  EXPECT_EQ(probe(cw2).wheelMarkAt(201), wheelMark(1, 0));
  EXPECT_EQ(probe(cw2).ballAt(201 + 47, 218), b0);
  EXPECT_EQ(probe(cw3).wheelMarkAt(201), wheelMark(0, 0));
  // Upright in the right slot, the ball passed on into wheel 1's empty left slot.
  const auto cw3State = readState("cw3.json");
  EXPECT_EQ(cw3State["rotationLock"], false);
  EXPECT_EQ(cw3State["wheels"][0], (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(cw3State["wheels"][1], (std::vector<int>{b1, b0, 0, 0}));
  EXPECT_EQ(probe(cw3).ballAt(273 + 0, 231), b0);
  EXPECT_EQ(cw3.at(201 + 49, 231), 0);

  // Counter-clockwise: 30 degrees, 60 degrees, then the data turns (top to left), upright.
  EXPECT_EQ(readState("ccw1.json")["wheels"][2], (std::vector<int>{b2, 0, 0, 0}));
  const auto ccw1 = readDump("ccw1.dump"), ccw2 = readDump("ccw2.dump"),
             ccw3 = readDump("ccw3.dump");
  EXPECT_EQ(probe(ccw1).wheelMarkAt(345), wheelMark(1, 2));
  EXPECT_EQ(probe(ccw1).ballAt(345 + 12, 208), b2);
  EXPECT_EQ(probe(ccw2).wheelMarkAt(345), wheelMark(2, 2));
  EXPECT_EQ(probe(ccw2).ballAt(345 + 4, 217), b2);
  EXPECT_EQ(probe(ccw3).wheelMarkAt(345), wheelMark(0, 2));
  const auto ccw3State = readState("ccw3.json");
  EXPECT_EQ(ccw3State["wheels"][2], (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(ccw3State["wheels"][1], (std::vector<int>{b1, b0, 0, b2}));
  EXPECT_EQ(probe(ccw3).ballAt(273 + 49, 231), b2);
}

TEST_F(GameWheels, HeldButtonTurnsAgainAndPressesDuringATurnAreLost) {
  Timeline t;
  t.at(1.20).does("press 1 " + point(wheel(1)));  // held over three turns of wheel 1
  t.at(1.55).state("second.json");
  t.at(1.85).state("third.json");
  t.at(1.95).does("release");
  t.at(2.20).state("held_end.json");
  t.at(2.50).does("press 1 " + point(wheel(0)));  // wheel 0 turns until 2.80
  t.at(2.55).does("release");
  t.at(2.60).does("press 1 " + point(wheel(2)));  // lost: wheel 0 is still turning
  t.at(2.63).state("lost.json");
  t.at(2.65).does("release");
  t.at(3.20).state("after.json");
  play(t);
  for (const char* file : {"second.json", "third.json"}) {
    SCOPED_TRACE(file);
    const auto s = readState(file);
    EXPECT_TRUE(s["rotationLock"]);
    EXPECT_EQ(s["rotatingColumn"], 1);
  }
  EXPECT_FALSE(readState("held_end.json")["rotationLock"]);
  const auto lost = readState("lost.json");
  EXPECT_EQ(lost["rotatingColumn"], 0);
  EXPECT_EQ(lost["mouseX"], wheel(0).x);  // the held press was not even read
  const auto after = readState("after.json");
  EXPECT_FALSE(after["rotationLock"]);
  EXPECT_EQ(after["rotatingColumn"], 0);
}

}  // namespace
}  // namespace zomp::testing
