// Sorting and the stores as played: a ball taken into each store and back, sorted with its
// point and its fall in two steps, and the Space penalty that never goes below 0.
#include <gtest/gtest.h>

#include "e2e/game_script.h"

namespace zomp::testing {
namespace {

using GameSorting = GamePlay;

// The first balls come from the generator seeded at start-up; look for a start time whose
// first left ball sorts in wheel 0 and whose first right ball sorts in wheel 2.
std::string clockWithSortableFirstBalls() {
  Timeline probeRun;
  probeRun.at(1.05).state("first.json");
  for (int second = 0; second < 60; ++second) {
    char clock[32];
    std::snprintf(clock, sizeof clock, "--clock 12:00:%02d", second);
    if (runScript(probeRun.text(), clock).exitCode != 0) return {};
    const auto tops = readState("first.json")["wheels"];
    const int left = tops[0][0], right = tops[2][0];
    if ((left == 1 || left == 4) && right == 3) return clock;
  }
  return {};
}

TEST_F(GameSorting, StoredBallsComeBackAndSortWithAPointAndAFall) {
  const std::string clock = clockWithSortableFirstBalls();
  ASSERT_FALSE(clock.empty());
  Timeline t;
  t.at(1.05).state("dropped.json");
  t.at(1.20).does("click 1 " +
                  point(wheel(0)));  // wheel 0: the top ball turns left, into the store
  t.at(1.60).state("stored.json").dump("stored.dump");
  t.at(1.70).does("click 1 " + point(leftStore));  // the left store gives it back
  t.at(1.85).state("returned.json").dump("returned.dump");
  t.at(2.00).does("click 1 " + point(wheel(0)));  // wheel 0: left to bottom, sorted at 2.30
  t.at(2.35).state("fall1.json").dump("fall1.dump");
  t.at(2.45).state("fall2.json").dump("fall2.dump");
  t.at(2.55).state("fall3.json").dump("fall3.dump");
  t.at(2.80).does("click 2 " + point(wheel(2)));  // wheel 2 clockwise: top to right, into the store
  t.at(3.15).state("right_stored.json").dump("right_stored.dump");
  // Inside the board and the right store at once: the ball comes back and turns along.
  t.at(3.30).does("press 2 430 240");
  t.at(3.32).state("both.json");
  t.at(3.35).does("release");
  t.at(3.70).state("sorted2.json");
  t.at(4.00).does("key 32");
  t.at(4.05).state("space.json").dump("space.dump");
  play(t, clock);

  const auto dropped = readState("dropped.json");
  const int left = dropped["wheels"][0][0], right = dropped["wheels"][2][0];
  const std::vector<int> empty{0, 0, 0, 0};

  const auto stored = readState("stored.json");
  EXPECT_EQ(stored["leftStore"], left);
  EXPECT_EQ(stored["wheels"][0], empty);
  EXPECT_EQ(probe(readDump("stored.dump")).ballAt(179, 231), left);

  const auto returned = readState("returned.json");
  EXPECT_EQ(returned["leftStore"], 0);
  EXPECT_EQ(returned["wheels"][0], (std::vector<int>{0, left, 0, 0}));
  EXPECT_FALSE(returned["rotationLock"]);  // a release starts no turn
  const auto returnedScreen = readDump("returned.dump");
  EXPECT_TRUE(probe(returnedScreen).erasedAt(179, 231));
  EXPECT_EQ(probe(returnedScreen).ballAt(201, 231), left);

  const auto fall1 = readState("fall1.json");
  EXPECT_EQ(fall1["score"], 1);
  EXPECT_EQ(fall1["levelPoints"], 1);
  EXPECT_EQ(fall1["wheels"][0], empty);
  EXPECT_EQ(fall1["flashColumn"], 1);
  EXPECT_EQ(fall1["flashPhase"], 2);
  EXPECT_EQ(fall1["flashColour"], left);
  const auto fall1Screen = readDump("fall1.dump");
  EXPECT_EQ(probe(fall1Screen).ballAt(226, 290), left);
  EXPECT_EQ(probe(fall1Screen).scoreField(), "0001");
  const auto fall2Screen = readDump("fall2.dump");
  EXPECT_EQ(readState("fall2.json")["flashPhase"], 1);
  EXPECT_TRUE(probe(fall2Screen).erasedAt(226, 290));
  EXPECT_EQ(probe(fall2Screen).ballAt(226, 340), left);
  const auto fall3Screen = readDump("fall3.dump");
  EXPECT_EQ(readState("fall3.json")["flashColumn"], 0);
  EXPECT_TRUE(probe(fall3Screen).erasedAt(226, 340));

  const auto rightStored = readState("right_stored.json");
  EXPECT_EQ(rightStored["rightStore"], right);
  EXPECT_EQ(probe(readDump("right_stored.dump")).ballAt(416, 231), right);
  const auto both = readState("both.json");
  EXPECT_TRUE(both["rotationLock"]);
  EXPECT_EQ(both["rotatingColumn"], 2);
  EXPECT_EQ(both["rightStore"], 0);
  EXPECT_EQ(both["wheels"][2], (std::vector<int>{0, 0, 0, right}));
  const auto sorted2 = readState("sorted2.json");
  EXPECT_EQ(sorted2["score"], 2);
  EXPECT_EQ(sorted2["wheels"][2], empty);
  EXPECT_EQ(sorted2["flashColumn"], 3);

  // Space takes 25 points off, but the score stops at 0; the update still counts.
  const auto space = readState("space.json");
  EXPECT_EQ(space["score"], 0);
  EXPECT_EQ(space["levelPoints"], 3);
  EXPECT_EQ(space["wheels"][1], empty);
  EXPECT_EQ(probe(readDump("space.dump")).scoreField(), "0000");
}

}  // namespace
}  // namespace zomp::testing
