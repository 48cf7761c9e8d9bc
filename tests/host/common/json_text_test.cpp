// The game's own JSON against nlohmann::json, whose text the recordings made before it hold:
// the same bytes written for the same values, and the same texts taken for an object.
#include "host/common/json_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_state.h"
#include "host/common/game_state_json.h"

namespace zomp::common {
namespace {

std::string dumped(const nlohmann::json& value) {
  return value.dump();
}

TEST(JsonText, WritesWhatNlohmannDumpsForTheSameValues) {
  for (const long long n : {0LL, 1LL, -1LL, 255LL, -128LL, 65535LL, 812LL, -2147483648LL}) {
    EXPECT_EQ(jsonNumber(n), dumped(n));
  }
  EXPECT_EQ(jsonBool(true), dumped(true));
  EXPECT_EQ(jsonBool(false), dumped(false));
  std::string every;
  for (int c = 1; c < 0x80; ++c) every += char(c);
  const std::vector<std::string> strings = {"", every, "/", "ИГРОК №1", "\"\\\"", "a\x7f"};
  for (const std::string& s : strings) EXPECT_EQ(jsonString(s), dumped(s)) << s;
  EXPECT_EQ(jsonArray({}), dumped(nlohmann::json::array()));
  EXPECT_EQ(jsonArray({jsonArray({jsonNumber(1), jsonBool(false)}), jsonString("x")}),
            dumped(nlohmann::json::parse(R"([[1,false],"x"])")));
  // Members in the order of their names' bytes: capitals before small letters, a name
  // before a longer one it begins, Cyrillic after Latin.
  const JsonMembers members = {{"b", "1"},  {"a", "2"}, {"B", "3"},
                               {"ab", "4"}, {"я", "5"}, {"", "6"}};
  nlohmann::json same;
  for (const auto& [name, value] : members) same[name] = std::stoi(value);
  EXPECT_EQ(jsonObject(members), dumped(same));
  EXPECT_EQ(jsonObject({}), dumped(nlohmann::json::object()));
}

// The state a recording's footer holds, as loaded and with the board changed (negative
// numbers, truth values, tables): nlohmann reads it and writes back the very same bytes.
TEST(JsonText, TheGameStateIsAsNlohmannWritesIt) {
  const auto canonical = [] {
    JsonMembers state;
    addGameState(state);
    const std::string text = jsonObject(state);
    EXPECT_EQ(nlohmann::json::parse(text).dump(), text);
    return nlohmann::json::parse(text);
  };
  EXPECT_FALSE(canonical()["inGame"]);
  score = -5;
  rotationStep = -1;
  rotationLock = true;
  columnCells[2][1] = 4;
  const nlohmann::json state = canonical();
  EXPECT_EQ(state["score"], -5);
  EXPECT_EQ(state["rotationLock"], true);
  EXPECT_EQ(state["columnCells"][2][1], 4);
  GameState fresh;
  newGameReset(fresh);  // leave the board as the next test expects it
}

// Texts nlohmann takes for one JSON object, and texts it refuses, the reader judges alike;
// what it reads of each member is the member as nlohmann writes it.
TEST(JsonText, ReadsTheObjectsNlohmannReadsAndRefusesTheRest) {
  const std::vector<std::string> texts = {
      R"({})", R"( { "a" : 1 , "b" : [ 1 , 2 , { "c" : null } ] } )", "{\"a\":1}\r\n",
      R"({"a":"\"\\\/\b\f\n\r\t\u0041\u00e9\u20ac\ud83d\ude00"})", R"({"a":-0,"b":1.5e+10})",
      R"({"a":0.25,"b":-12E-3,"c":true,"d":false})", R"({"ИГРОК":"ё"})", R"({"a":1,"a":2})",
      // refused
      "", "   ", "[]", "1", "\"a\"", "null", "{", "}", R"({"a"})", R"({"a":})", R"({"a":1,})",
      R"({,"a":1})", R"({"a":1}x)", R"({"a":1}{})", R"({'a':1})", R"({a:1})", R"({"a":01})",
      R"({"a":1.})", R"({"a":.5})", R"({"a":-})", R"({"a":1e})", R"({"a":+1})", R"({"a":tru})",
      R"({"a":nul})", R"({"a":[1,]})", R"({"a":[1 2]})", R"({"a":"\x"})", R"({"a":"\u12"})",
      R"({"a":"\ud83d"})", R"({"a":"\ude00"})", R"({"a":"\ud83d\u0041"})", "{\"a\":\"\t\"}",
      "{\"a\":\"\x01\"}", "{\"a\":\"\xc0\x80\"}", "{\"a\":\"\xe0\x80\x80\"}",
      "{\"a\":\"\xed\xa0\x80\"}", "{\"a\":\"\xf5\x80\x80\x80\"}", "{\"a\":\"\xd0\"}",
      "{\"a\":\"\xff\"}", "{\"a\":\"\x80\"}", "{\"a\":\"abc"};
  for (const std::string& text : texts) {
    const auto theirs = nlohmann::json::parse(text, nullptr, false);
    const bool object = !theirs.is_discarded() && theirs.is_object();
    const auto ours = jsonObjectMembers(text);
    EXPECT_EQ(ours.has_value(), object) << text;
    if (!ours || !object) continue;
    EXPECT_EQ(ours->size(), theirs.size()) << text;
    for (const auto& [name, value] : *ours) {
      ASSERT_TRUE(theirs.contains(name)) << text;
      EXPECT_EQ(nlohmann::json::parse(value), theirs[name]) << text;
    }
  }
  // A canonical member reads back as nlohmann writes it.
  const auto members = jsonObjectMembers(R"( { "b" : [ 1 , { "x" : "y" } ] , "a" : "\u00e9" } )");
  ASSERT_TRUE(members);
  EXPECT_EQ(members->at("b"), R"([1,{"x":"y"}])");
  EXPECT_EQ(members->at("a"), R"("\u00e9")");  // strings as written
}

// The one place the reader is stricter: nesting beyond what any state needs is refused, so
// that a damaged file cannot run the reader out of stack.
TEST(JsonText, RefusesNestingPastItsDepth) {
  const auto nested = [](int depth) {
    return "{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
  };
  EXPECT_TRUE(jsonObjectMembers(nested(maxJsonDepth - 1)));
  EXPECT_FALSE(jsonObjectMembers(nested(maxJsonDepth)));
  EXPECT_FALSE(jsonObjectMembers(nested(1 << 20)));
}

}  // namespace
}  // namespace zomp::common
