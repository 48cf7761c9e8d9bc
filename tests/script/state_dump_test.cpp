// The "state" command's dump of the board: every board variable, under its own name, with
// the value it holds at that moment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_state.h"
#include "host/common/game_state_json.h"

namespace zomp {
namespace {

TEST(StateDump, ShowsEveryBoardVariableWithItsValue) {
  score = 812;
  columnCells[2][incomingCell] = 3;
  rotationStep = -1;
  rotationLock = true;
  common::JsonMembers members;
  common::addGameState(members);
  const nlohmann::json state = nlohmann::json::parse(common::jsonObject(members));

  std::vector<std::string> names;
#define ZOMP_BOARD_VARIABLE_NAME(type, name, atLoad, atNewGame) names.push_back(#name);
  ZOMP_BOARD_VARIABLES(ZOMP_BOARD_VARIABLE_NAME)
#undef ZOMP_BOARD_VARIABLE_NAME
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) EXPECT_TRUE(state.contains(name)) << name;

  EXPECT_EQ(state["score"], 812);
  EXPECT_EQ(state["columnCells"][2][incomingCell], 3);
  EXPECT_EQ(state["columnCells"][2].size(), 9u);
  EXPECT_EQ(state["rotationStep"], -1);
  EXPECT_EQ(state["rotationLock"], true);  // a truth value, not a number
  EXPECT_FALSE(state["inGame"]);

  GameState fresh;
  newGameReset(fresh);  // leave the board as the next test expects it
}

}  // namespace
}  // namespace zomp
