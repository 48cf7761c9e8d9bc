// The table in PostgreSQL: the same answers as with SQLite, several servers on one database
// keeping one table with each game once, and a database gone for a while.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <utility>

#include <nlohmann/json.hpp>

#include "scores/postgres_cluster.h"
#include "scores/recorded_games.h"
#include "scores/scores_server.h"

namespace zomp::testing {
namespace {

using nlohmann::json;

json bodyOf(const httplib::Result& result) {
  return json::parse(result->body);
}

class OnPostgres : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PostgresCluster::programs()) {
      GTEST_SKIP() << "PostgreSQL is not installed (scripts/install-deps test installs it)";
    }
    cluster = std::make_unique<PostgresCluster>();
  }
  std::vector<std::string> onCluster() const { return {"--database", cluster->uri()}; }

  std::unique_ptr<PostgresCluster> cluster;
};

TEST_F(OnPostgres, AGenuineGameIsEnteredOnceAndComesBackAsSent) {
  const std::string low = recordedSession(namedGameScript(6, {76}));
  const std::string high = recordedSession(namedGameScript(40, {72}));
  const ScoresServer server(onCluster());
  const httplib::Result first = server.send(low);
  ASSERT_EQ(first->status, 201) << first->body;
  ASSERT_EQ(server.send(high)->status, 201);
  const httplib::Result again = server.send(low);
  ASSERT_EQ(again->status, 200);
  // The same entry, now below the better game.
  EXPECT_EQ(bodyOf(again).at("entries")[0].at("id"), bodyOf(first).at("entries")[0].at("id"));
  EXPECT_EQ(bodyOf(first).at("entries")[0].at("place"), 1);
  EXPECT_EQ(bodyOf(again).at("entries")[0].at("place"), 2);

  const json top = bodyOf(server.client().Get("/api/top"));
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].at("name"), "H");
  EXPECT_EQ(top[1].at("name"), "L");
  EXPECT_EQ(top[1].at("lang"), "ru");
  const httplib::Result file =
      server.client().Get("/api/games/" + bodyOf(first).at("entries")[0].at("id").dump());
  EXPECT_EQ(file->body, low);
}

TEST_F(OnPostgres, ServersOnOneDatabaseKeepOneTableWithEachGameOnce) {
  const std::string one = recordedSession(namedGameScript(10, {65}));
  const std::string other = recordedSession(namedGameScript(20, {66}));
  const ScoresServer a(onCluster()), b(onCluster());
  // The same game sent to both at the same moment: one enters it, the other knows it.
  auto toA = std::async(std::launch::async, [&] { return a.send(one)->status; });
  auto toB = std::async(std::launch::async, [&] { return b.send(one)->status; });
  const int statusA = toA.get(), statusB = toB.get();
  EXPECT_EQ(std::min(statusA, statusB), 200);
  EXPECT_EQ(std::max(statusA, statusB), 201);
  EXPECT_EQ(b.send(other)->status, 201);
  EXPECT_EQ(a.send(other)->status, 200);
  const json top = bodyOf(a.client().Get("/api/top"));
  EXPECT_EQ(top.size(), 2u);
  EXPECT_EQ(top, bodyOf(b.client().Get("/api/top")));
}

TEST_F(OnPostgres, ADatabaseGoneForAWhileIsA503AndThenServedAgain) {
  const std::string game = recordedSession(namedGameScript(10, {65}));
  const ScoresServer server(onCluster());
  cluster->stop();
  const httplib::Result gone = server.send(game);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->status, 503) << gone->body;
  EXPECT_EQ(server.client().Get("/api/top")->status, 503);
  cluster->start();
  EXPECT_EQ(server.send(game)->status, 201);
  EXPECT_EQ(bodyOf(server.client().Get("/api/top")).size(), 1u);
}

TEST_F(OnPostgres, ARestartDuringAStreamOfGamesIsA503UntilItIsBackAndLosesNone) {
  const std::vector<std::string> games = shortKeptGames(40);
  const ScoresServer server({"--database", cluster->uri(), "--limit", "100000"});
  // One client sends game after game, each again after a 503 until it is taken, as a player's
  // queue would. A game whose commit went through as the database went down, its answer lost,
  // is a 503 and then known already: a 200.
  std::atomic<bool> stopping{false};
  std::atomic<int> created{0}, unavailable{0}, createdAfter{0};
  std::atomic<bool> restarted{false};
  std::vector<int> others;
  std::thread sender([&] {
    bool refusedBefore = false;
    for (std::size_t game = 0; game < games.size() && !stopping;) {
      const httplib::Result answer = server.send(games[game]);
      const int status = answer ? answer->status : 0;
      const bool known = status == 200 && std::exchange(refusedBefore, false);
      if (status == 201 || known) {
        refusedBefore = false;
        ++created;
        if (restarted) ++createdAfter;
        ++game;
      } else if (status == 503) {
        ++unavailable;
        refusedBefore = true;
      } else {
        others.push_back(status);
        ++game;
      }
    }
  });
  const auto until = [](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  EXPECT_TRUE(until([&] { return created >= 5; }));
  cluster->stop();
  EXPECT_TRUE(until([&] { return unavailable >= 3; }));
  cluster->start();
  restarted = true;
  EXPECT_TRUE(until([&] { return createdAfter >= 5; }));
  stopping = true;
  sender.join();
  EXPECT_EQ(others, std::vector<int>{});
  // Every game taken is in the table once, and the table holds no other.
  EXPECT_EQ(bodyOf(server.client().Get("/api/top?n=100")).size(),
            static_cast<std::size_t>(created.load()));
}

}  // namespace
}  // namespace zomp::testing
