// The drop cycle as played: spawn, drop a second later, the drop interval of the level, the
// way into a wheel or a queue, and the lose test at the spawn.
#include <gtest/gtest.h>

#include "e2e/game_script.h"

namespace zomp::testing {
namespace {

using GameDropCycle = GamePlay;

// Cells 0 to 7 of a column are its queue, counted from the bottom, and cell 8 is the incoming
// place above them; 0 means no ball.
std::vector<int> incoming(const nlohmann::json& s) {
  return {s["columnCells"][0][8], s["columnCells"][1][8], s["columnCells"][2][8]};
}
// Slot 0 is the top of a wheel, where the queue feeds it.
std::vector<int> tops(const nlohmann::json& s) {
  return {s["wheels"][0][0], s["wheels"][1][0], s["wheels"][2][0]};
}
std::vector<int> counts(const nlohmann::json& s) {
  return s["queueCount"];
}

// The states straddle each event by 0.03 s: drop at 1.00, spawn at 5.00, drop at 6.00. A change to
// the level 1 interval of 4.00 s moves all the later times.
TEST_F(GameDropCycle, SpawnOnTheFirstPassDropASecondLaterNextSpawnFourSecondsOn) {
  Timeline t;
  t.at(0.01).state("spawn.json").dump("spawn.dump");
  t.at(0.97).state("before_drop.json");
  t.at(1.03).state("drop.json").dump("drop.dump");
  t.at(4.97).state("before_spawn.json");
  t.at(5.03).state("spawn2.json");
  t.at(6.03).state("drop2.json");
  play(t);

  const auto spawn = readState("spawn.json");
  EXPECT_TRUE(spawn["inGame"]);
  EXPECT_TRUE(spawn["incomingShown"]);
  const std::vector<int> first = incoming(spawn);
  for (int c = 0; c < 3; ++c) {
    EXPECT_GE(first[c], 1);
    // Colour 4, the joker, is accepted in columns 0 and 1 but not in column 2.
    EXPECT_LE(first[c], c == 2 ? 3 : 4);
  }
  // The lamp is armed half a second after the start, the drop a whole second.
  EXPECT_EQ(hundredths(spawn["dropDeadline"]) - hundredths(spawn["lampDeadline"]), 50);
  const auto spawnScreen = readDump("spawn.dump");
  for (int c = 0; c < 3; ++c) EXPECT_EQ(probe(spawnScreen).ballAt(226 + 72 * c, 15), first[c]);

  EXPECT_TRUE(readState("before_drop.json")["incomingShown"]);

  // Into the empty top slots: the queues stay empty.
  const auto drop = readState("drop.json");
  EXPECT_FALSE(drop["incomingShown"]);
  EXPECT_EQ(tops(drop), first);
  EXPECT_EQ(incoming(drop), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(counts(drop), (std::vector<int>{0, 0, 0}));
  // One deadline serves drop and spawn in turn: the drop moves it on 4.00 s to the next spawn, and
  // that spawn moves it on 1.00 s to its drop. The sums leave out the hour, so both deadlines must
  // lie in the same one.
  EXPECT_EQ(hundredths(drop["dropDeadline"]), hundredths(spawn["dropDeadline"]) + 400);
  const auto dropScreen = readDump("drop.dump");
  for (int c = 0; c < 3; ++c) {
    EXPECT_TRUE(probe(dropScreen).erasedAt(226 + 72 * c, 15));
    // The wheel's picture starts at 201 + 72c and its top slot 24 further right: for column 1 that
    // is x 297, one pixel left of the queue cells at 298.
    EXPECT_EQ(probe(dropScreen).ballAt(201 + 72 * c + 24, 204), first[c]);
  }

  EXPECT_FALSE(readState("before_spawn.json")["incomingShown"]);
  const auto spawn2 = readState("spawn2.json");
  EXPECT_TRUE(spawn2["incomingShown"]);
  EXPECT_EQ(hundredths(spawn2["dropDeadline"]), hundredths(drop["dropDeadline"]) + 100);

  // The top slots are taken now: the next balls go to the bottom of their queues.
  const auto drop2 = readState("drop2.json");
  EXPECT_EQ(counts(drop2), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(tops(drop2), first);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(drop2["columnCells"][c][0], incoming(spawn2)[c]);
}

TEST_F(GameDropCycle, WhileAnyWheelTurnsDroppedBallsQueueAndEnterWhenItStops) {
  Timeline t;
  t.at(0.01).state("spawn.json");
  t.at(0.85).does("press 1 " + point(wheel(2)));  // wheel 2 turns from 0.85 to 1.15
  // Let go before the turn ends at 1.15, since a button still held then would start another turn
  // and keep the balls queued.
  t.at(0.90).does("release");
  t.at(1.03).state("during.json");
  t.at(1.20).state("after.json");
  play(t);
  const auto during = readState("during.json");
  EXPECT_NE(during["rotationPhase"], 0);
  EXPECT_EQ(during["rotatingColumn"], 2);
  // The drop at 1.00 falls inside the turn, so even the balls above the two resting wheels have to
  // queue.
  EXPECT_EQ(counts(during), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(tops(during), (std::vector<int>{0, 0, 0}));
  const auto after = readState("after.json");
  EXPECT_EQ(after["rotationPhase"], 0);
  EXPECT_EQ(counts(after), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(tops(after), incoming(readState("spawn.json")));
}

TEST_F(GameDropCycle, HundredthSpacePenaltyRaisesTheLevelAndShortensTheInterval) {
  Timeline t;
  std::string hundredSpaces;
  for (int i = 0; i < 100; ++i) hundredSpaces += " 32";
  // All hundred fall before the drop at 1.00, so that drop already sets its next deadline by the
  // level 2 interval.
  t.at(0.10).does("key" + hundredSpaces);
  t.at(0.90).state("level2.json").dump("level2.dump");
  t.at(1.03).state("drop.json");
  // The spawn is due at 1.00 + 3.07 = 4.07, between this state and the next.
  t.at(4.03).state("before_spawn.json");
  t.at(4.11).state("spawn.json");
  std::string keys;
  // Six more levels at a hundred spaces each: 2 + 6 = 8.
  for (int i = 0; i < 600; ++i) keys += " 32";
  t.at(4.50).does("key" + keys);
  t.at(7.00).state("level8.json").does("key 32");
  t.at(7.20).state("space8.json");
  play(t);

  const auto level2 = readState("level2.json");
  EXPECT_EQ(level2["level"], 2);
  // The hundredth point raises the level and starts the count again from 0.
  EXPECT_EQ(level2["levelPoints"], 0);
  EXPECT_EQ(level2["score"], 0);
  EXPECT_EQ(level2["dropSeconds"], 3);
  EXPECT_EQ(level2["dropHundredths"], 7);
  EXPECT_EQ(probe(readDump("level2.dump")).stageAt(), 2);
  // 3.07 s from the drop to the next spawn, not 3.7 s.
  EXPECT_EQ(hundredths(readState("drop.json")["dropDeadline"]),
            hundredths(level2["dropDeadline"]) + 307);
  EXPECT_FALSE(readState("before_spawn.json")["incomingShown"]);
  EXPECT_TRUE(readState("spawn.json")["incomingShown"]);

  const auto level8 = readState("level8.json");
  EXPECT_EQ(level8["level"], 8);
  EXPECT_EQ(level8["dropSeconds"], 1);
  EXPECT_EQ(level8["dropHundredths"], 9);
  const auto space8 = readState("space8.json");
  // At level 8 the key is still read, but it changes neither the wheels nor the level points.
  EXPECT_EQ(space8["lastKey"], 32);
  EXPECT_EQ(space8["wheels"], level8["wheels"]);
  EXPECT_EQ(space8["levelPoints"], level8["levelPoints"]);
}

struct LoseCase {
  const char* name;
  std::vector<std::string> clicks;  // right after the ninth drop, which fills the queues
  std::vector<int> queuesAtTenthSpawn;
  bool lost;
};

// Drop n comes at 1 + 5(n - 1) s. The first fills the top slots and the next eight the queues, so
// they are full at 41.00, and the tenth spawn at 45.00 decides.
TEST_F(GameDropCycle, GameIsLostAtTheSpawnAfterAQueueReachedEight) {
  const LoseCase cases[] = {
      {"no move", {}, {8, 8, 8}, true},
      // Each wheel turns its top ball aside, and its queue feeds the emptied slot.
      {"three turns feed the queues",
       {"click 1 " + point(wheel(0)), "click 1 " + point(wheel(1)), "click 1 " + point(wheel(2))},
       {7, 7, 7},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Timeline t;
    t.at(41.05).state("full.json");
    double at = 41.2;
    // Clicks go at 41.7, 42.2 and 42.7: a turn lasts 0.3 s and a press during it is lost, so
    // closer clicks could go missing.
    for (const auto& click : c.clicks) t.at(at += 0.5).does(click);
    t.at(44.95).state("before.json");
    t.at(45.05).state("spawn.json");
    t.at(46.0).does("key 120");  // closes the lose screen
    t.at(49.0).state("later.json");
    play(t);
    const auto full = readState("full.json");
    EXPECT_EQ(counts(full), (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(full["level"], 1);
    // In the lost row the queues still stand at eight here: reaching eight does not end the game
    // until the next spawn.
    EXPECT_EQ(counts(readState("before.json")), c.queuesAtTenthSpawn);
    const auto later = readState("later.json");
    EXPECT_TRUE(later["inGame"]);
    if (c.lost) {
      // A new game is running by now; its first balls went into empty top slots, so nothing
      // queues. inGame alone would not tell it from the old game.
      EXPECT_EQ(counts(later), (std::vector<int>{0, 0, 0}));
    } else {
      const auto spawn = readState("spawn.json");
      EXPECT_TRUE(spawn["incomingShown"]);
      EXPECT_EQ(counts(spawn), c.queuesAtTenthSpawn);
      // The tenth drop at 46.00 brings each queue from seven back to eight.
      EXPECT_EQ(counts(later), (std::vector<int>{8, 8, 8}));
      // The click on wheel 0 turned its top ball left, and from there it passed into the store.
      EXPECT_NE(later["leftStore"], 0);
    }
  }
}

}  // namespace
}  // namespace zomp::testing
