// The score server's answers to genuine games: entered once each at their place, with the
// score, level and name that the replay gave, and the table read back in order.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "host/replay/recording.h"
#include "scores/recorded_games.h"
#include "scores/scores_server.h"
#include "support/file_bytes.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

using nlohmann::json;

json bodyOf(const httplib::Result& result) {
  return json::parse(result->body);
}

// The score and level the game ended with, as the recorder kept them in its footer.
replay::Footer endOf(const std::string& keptGame) {
  return replay::fromBytes(keptGame).footer;
}

TEST(ScoresApi, AGenuineSessionEntersItsNamedGameOnceAtItsPlace) {
  const std::string script = namedGameScript(40, {65, 66});
  const std::string session = recordedSession(script);
  const std::vector<std::string> kept = keptGames(script);
  ASSERT_FALSE(kept.empty());
  const replay::Footer end = endOf(kept.front());
  ASSERT_GT(end.score, 0);

  const ScoresServer server;
  const httplib::Result first = server.send(session);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 201) << first->body;
  const json entries = bodyOf(first).at("entries");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].at("place"), 1);
  EXPECT_EQ(entries[0].at("name"), "AB");
  EXPECT_EQ(entries[0].at("score"), end.score);
  EXPECT_EQ(entries[0].at("level"), end.level);

  // Sent again, or as the window keeps the same game, it is the entry already there.
  for (const std::string& again : {session, kept.front()}) {
    const httplib::Result known = server.send(again);
    ASSERT_TRUE(known);
    EXPECT_EQ(known->status, 200) << known->body;
    EXPECT_EQ(bodyOf(known).at("entries"), entries);
  }
  const json top = bodyOf(server.client().Get("/api/top"));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].at("lang"), "ru");
  EXPECT_EQ(top[0].at("id"), entries[0].at("id"));

  // The recording comes back byte for byte as it was sent.
  const httplib::Result file = server.client().Get("/api/games/" + entries[0].at("id").dump());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->status, 200);
  EXPECT_EQ(file->body, session);
  EXPECT_EQ(server.client().Get("/api/games/999")->status, 404);
}

TEST(ScoresApi, TheTopIsBestFirstWithTiesInTheOrderTheyArrived) {
  // Fewer turns score less; the same play begun a little later is another game that scores
  // the same.
  const std::string low = namedGameScript(6, {76}), high = namedGameScript(40, {72}),
                    tie = namedGameScript(40, {84}, 0.7);
  const int lowScore = endOf(keptGames(low).front()).score;
  const int highScore = endOf(keptGames(high).front()).score;
  ASSERT_LT(lowScore, highScore);
  ASSERT_EQ(endOf(keptGames(tie).front()).score, highScore);

  const ScoresServer server;
  std::vector<int> places;
  for (const std::string& script : {low, high, tie}) {
    const httplib::Result sent = server.send(recordedSession(script));
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->status, 201) << sent->body;
    places.push_back(bodyOf(sent).at("entries")[0].at("place"));
  }
  EXPECT_EQ(places, (std::vector<int>{1, 1, 2}));

  const json top = bodyOf(server.client().Get("/api/top?n=100"));
  ASSERT_EQ(top.size(), 3u);
  const char* names[] = {"H", "T", "L"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(top[i].at("place"), i + 1);
    EXPECT_EQ(top[i].at("name"), names[i]);
  }
  EXPECT_EQ(bodyOf(server.client().Get("/api/top?n=2")).size(), 2u);
  EXPECT_EQ(bodyOf(server.client().Get("/api/top?n=1"))[0].at("name"), "H");

  for (const char* n : {"0", "101", "-1", "abc", "", "1e2", "99999999999999999999"}) {
    const httplib::Result refused = server.client().Get(std::string("/api/top?n=") + n);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400) << n;
    EXPECT_TRUE(bodyOf(refused).contains("error")) << n;
  }
}

TEST(ScoresApi, ARecordingIsReplayedWithTheSetOfPicturesItWasMadeWithInItsLanguage) {
  // The built game's folder holds both sets: an English game replays with the English
  // pictures, and goes astray with any other.
  const std::string script = namedGameScript(10, {69});
  const std::string inEnglish = recordedSession(script, "12:00:00", "en");
  const std::string inRussian = recordedSession(script, "13:00:00", "ru");
  ASSERT_NE(replay::fromBytes(inEnglish).pictures, replay::fromBytes(inRussian).pictures);
  const ScoresServer both;
  const httplib::Result en = both.send(inEnglish);
  const httplib::Result ru = both.send(inRussian);
  ASSERT_EQ(en->status, 201) << en->body;
  ASSERT_EQ(ru->status, 201) << ru->body;
  EXPECT_EQ(bodyOf(en).at("entries")[0].at("name"), "E");
  std::map<json, json> languages;
  for (const json& entry : bodyOf(both.client().Get("/api/top"))) {
    languages[entry.at("id")] = entry.at("lang");
  }
  EXPECT_EQ(languages[bodyOf(en).at("entries")[0].at("id")], "en");
  EXPECT_EQ(languages[bodyOf(ru).at("entries")[0].at("id")], "ru");

  // A game's folder without en/ has the Russian set alone, and refuses the English games.
  const TempDir russianOnly;
  for (const auto& file : std::filesystem::directory_iterator(gameDirectory())) {
    if (file.path().extension() == ".dta" && file.path().filename() != "best.dta") {
      std::filesystem::copy_file(file.path(), russianOnly.path() / file.path().filename());
    }
  }
  const ScoresServer russian({"--pictures", russianOnly.path().string()});
  const httplib::Result refused = russian.send(inEnglish);
  EXPECT_EQ(refused->status, 422);
  EXPECT_NE(refused->body.find("other pictures"), std::string::npos);
  EXPECT_EQ(russian.send(inRussian)->status, 201);

  // A folder without the pictures is no server's: it says so and stops.
  for (const std::filesystem::path& folder :
       {russianOnly.path() / "none",
        std::filesystem::path(ZOMP_SCORES).parent_path().parent_path()}) {
    GameProcess start(russianOnly.path(), {}, ZOMP_SCORES,
                      {"--listen", "127.0.0.1:0", "--pictures", folder.string()});
    EXPECT_EQ(start.waitForExit(std::chrono::seconds(10)), 2) << folder;
    EXPECT_NE(start.standardError().find("the pictures: " + folder.string()), std::string::npos)
        << start.standardError();
  }
}

TEST(ScoresApi, ANameTypedInCodePage866ComesAsUtf8) {
  // "Пр7я".
  const ScoresServer server;
  const httplib::Result sent =
      server.send(recordedSession(namedGameScript(10, {0x8F, 0xE0, 0x37, 0xEF})));
  ASSERT_TRUE(sent);
  ASSERT_EQ(sent->status, 201) << sent->body;
  EXPECT_EQ(bodyOf(sent).at("entries")[0].at("name"), "Пр7я");
  EXPECT_EQ(bodyOf(server.client().Get("/api/top"))[0].at("name"), "Пр7я");
}

TEST(ScoresApi, ABodyPastAMebibyteIsRefusedAsTooLarge) {
  const ScoresServer server;
  const std::string large((1u << 20) + 1, 'x');
  const httplib::Result declared = server.send(large);
  ASSERT_TRUE(declared);
  EXPECT_EQ(declared->status, 413);
  // Sent in chunks, with no length said first.
  std::size_t sent = 0;
  const httplib::Result chunked = server.client().Post(
      "/api/games",
      [&](std::size_t, httplib::DataSink& sink) {
        if (sent >= large.size()) {
          sink.done();
          return true;
        }
        const std::size_t piece = std::min<std::size_t>(65536, large.size() - sent);
        sink.write(large.data() + sent, piece);
        sent += piece;
        return true;
      },
      "application/octet-stream");
  ASSERT_TRUE(chunked);
  EXPECT_EQ(chunked->status, 413);
}

TEST(ScoresApi, AnAddressThatSendsTooFastIsToldToWait) {
  const ScoresServer server({"--limit", "2"});
  EXPECT_EQ(server.send("no recording")->status, 422);
  EXPECT_EQ(server.send("no recording")->status, 422);
  const httplib::Result held = server.send("no recording");
  ASSERT_TRUE(held);
  EXPECT_EQ(held->status, 429);
  // Reading the table is no submission.
  EXPECT_EQ(server.client().Get("/api/top")->status, 200);
}

TEST(ScoresApi, BehindAProxyTheAddressItForwardsLastIsTheOneThatCounts) {
  const auto sendAs = [](const ScoresServer& server, const std::string& forwarded) {
    return server.client()
        .Post("/api/games", {{"X-Forwarded-For", forwarded}}, "no recording",
              "application/octet-stream")
        ->status;
  };
  const ScoresServer proxied({"--limit", "1", "--proxied"});
  EXPECT_EQ(sendAs(proxied, "198.51.100.7"), 422);
  EXPECT_EQ(sendAs(proxied, "198.51.100.7"), 429);
  EXPECT_EQ(sendAs(proxied, "203.0.113.9"), 422);
  // What the client wrote before the proxy's own entry is not believed.
  EXPECT_EQ(sendAs(proxied, "192.0.2.1, 198.51.100.7"), 429);
  // Without --proxied the header is nobody's word: the connection's address counts.
  const ScoresServer direct({"--limit", "1"});
  EXPECT_EQ(sendAs(direct, "198.51.100.7"), 422);
  EXPECT_EQ(sendAs(direct, "203.0.113.9"), 429);
}

TEST(ScoresApi, AnEntryAnswered201IsOnTheDiskWhenTheServerIsKilled) {
  const std::string session = recordedSession(namedGameScript(10, {65}));
  ScoresServer first;
  const std::string database = (first.folder() / "scores.db").string();
  ASSERT_EQ(first.send(session)->status, 201);
  first.killHard();
  const ScoresServer second({"--database", database});
  const json top = bodyOf(second.client().Get("/api/top"));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].at("name"), "A");
  EXPECT_EQ(second.send(session)->status, 200);
}

TEST(ScoresApi, ADatabaseThatCannotBeWrittenIsToldAs503AndNothingIsKept) {
  const std::string session = recordedSession(namedGameScript(10, {65}));
  const ScoresServer server;
  // Another program holds the table's write lock longer than the server waits for it.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open((server.folder() / "scores.db").c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const httplib::Result held = server.send(session);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->status, 503) << held->body;
  EXPECT_TRUE(bodyOf(held).contains("error"));
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_EQ(bodyOf(server.client().Get("/api/top")).size(), 0u);
  EXPECT_EQ(server.send(session)->status, 201);
}

}  // namespace
}  // namespace zomp::testing
