// The game's timers as played: the lamp's first frame, and all four timers running on
// through minute 59 into minute 0 of the next hour.
#include <gtest/gtest.h>

#include "e2e/game_script.h"

namespace zomp::testing {
namespace {

using GameTimers = GamePlay;

TEST_F(GameTimers, LampShowsItsSecondFrameFirstHalfASecondIntoTheGame) {
  Timeline t;
  t.at(0.45).state("a.json").dump("a.dump");
  t.at(0.55).state("b.json").dump("b.dump");
  t.at(1.05).state("c.json").dump("c.dump");
  play(t);
  EXPECT_TRUE(readState("a.json")["lampOn"]);
  EXPECT_EQ(probe(readDump("a.dump")).lampAt(), boardColour);
  EXPECT_FALSE(readState("b.json")["lampOn"]);
  EXPECT_EQ(probe(readDump("b.dump")).lampAt(), lampPixel(1));
  EXPECT_TRUE(readState("c.json")["lampOn"]);
  EXPECT_EQ(probe(readDump("c.dump")).lampAt(), lampPixel(0));
}

// The game starts at 12:59:58.50: the first drop is due at 59.50, the second spawn at
// 13:00:03.50; the lamp turns at every half second through the full hour.
TEST_F(GameTimers, TimersRunOnAcrossTheFullHour) {
  Timeline t;
  t.at(1.45).does("press 1 " + point(wheel(0)));  // 12:59:59.95: steps due at 00.05, 00.15, 00.25
  t.at(1.48).does("release");
  t.at(1.52).state("turn_due.json");
  t.at(1.60).state("turn_step.json");
  t.at(1.63).state("lamp3.json");
  t.at(1.85).state("turned.json");
  t.at(2.13).state("lamp4.json");
  t.at(4.95).state("before_spawn.json");
  t.at(5.05).state("spawn.json");
  t.at(6.05).state("drop.json");
  play(t, "--clock 12:59:58");

  const auto due = readState("turn_due.json");
  EXPECT_EQ(due["rotationDeadline"], (std::vector<int>{0, 0, 5}));
  EXPECT_EQ(due["rotationPhase"], 2);
  EXPECT_EQ(readState("turn_step.json")["rotationPhase"], 3);
  const auto turned = readState("turned.json");
  EXPECT_EQ(turned["rotationPhase"], 0);
  EXPECT_NE(turned["leftStore"], 0);

  // Three turns by 13:00:00.13 (59.00, 59.50, 00.00), four by 00.63.
  const auto lamp3 = readState("lamp3.json");
  EXPECT_FALSE(lamp3["lampOn"]);
  EXPECT_EQ(lamp3["lampDeadline"], (std::vector<int>{0, 0, 50}));
  const auto lamp4 = readState("lamp4.json");
  EXPECT_TRUE(lamp4["lampOn"]);
  EXPECT_EQ(lamp4["lampDeadline"], (std::vector<int>{0, 1, 0}));

  const auto before = readState("before_spawn.json");
  EXPECT_FALSE(before["incomingShown"]);
  EXPECT_EQ(before["dropDeadline"], (std::vector<int>{0, 3, 50}));
  EXPECT_TRUE(readState("spawn.json")["incomingShown"]);
  const auto drop = readState("drop.json");
  EXPECT_FALSE(drop["incomingShown"]);
  EXPECT_EQ(drop["dropDeadline"], (std::vector<int>{0, 8, 50}));
}

}  // namespace
}  // namespace zomp::testing
