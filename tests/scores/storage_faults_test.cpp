// The table through the faults of its machine: the server killed while games stream in, and
// a disk that is full. Whatever was answered 201 is in the table, whole, and nothing else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "scores/recorded_games.h"
#include "scores/scores_server.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace zomp::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The table's entries read straight from its file: each entry's id and the recording it came in.
struct TableOnDisk {
  std::string integrity;
  std::map<long long, std::string> recordings;
};

TableOnDisk readTable(const fs::path& file) {
  TableOnDisk table;
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return table;
  sqlite3_stmt* check = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
  if (sqlite3_step(check) == SQLITE_ROW) {
    table.integrity = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  }
  sqlite3_finalize(check);
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT e.id, r.body FROM entries e JOIN recordings r ON r.id = e.recording",
                     -1, &rows, nullptr);
  while (sqlite3_step(rows) == SQLITE_ROW) {
    const char* body = static_cast<const char*>(sqlite3_column_blob(rows, 1));
    table.recordings[sqlite3_column_int64(rows, 0)] =
        std::string(body, static_cast<std::size_t>(sqlite3_column_bytes(rows, 1)));
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return table;
}

long long entryId(const httplib::Result& answer) {
  return json::parse(answer->body).at("entries")[0].at("id").get<long long>();
}

TEST(ScoresFaults, AServerKilledDuringSubmissionsKeepsEveryGameAnswered201AndNoOther) {
  constexpr int games = 500, senders = 4;
  const std::vector<std::string> sent = shortKeptGames(games);
  ScoresServer first({"--workers", "2", "--limit", "100000"});
  const fs::path database = first.folder() / "scores.db";

  std::mutex lock;
  std::map<long long, std::size_t> answered;  // entry id: the game answered 201 with it
  std::atomic<std::size_t> next{0};
  std::atomic<int> created{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < senders; ++i) {
    threads.emplace_back([&] {
      for (std::size_t game; (game = next++) < sent.size();) {
        const httplib::Result answer = first.send(sent[game]);
        if (!answer || answer->status != 201) continue;
        const std::lock_guard<std::mutex> hold(lock);
        answered[entryId(answer)] = game;
        ++created;
      }
    });
  }
  // Killed halfway, with games on their way.
  while (created < games / 2 && next < sent.size()) std::this_thread::yield();
  first.killHard();
  for (std::thread& thread : threads) thread.join();
  ASSERT_GE(answered.size(), static_cast<std::size_t>(games / 2));
  ASSERT_LT(answered.size(), static_cast<std::size_t>(games));

  const TableOnDisk table = readTable(database);
  EXPECT_EQ(table.integrity, "ok");
  for (const auto& [id, game] : answered) {
    ASSERT_TRUE(table.recordings.count(id)) << "entry " << id << " was answered 201 and is gone";
    EXPECT_EQ(table.recordings.at(id), sent[game]) << "entry " << id;
  }
  // Besides them, at most the games whose answer the kill cut off, each one that was sent.
  EXPECT_LE(table.recordings.size(), answered.size() + senders);
  for (const auto& [id, recording] : table.recordings) {
    if (answered.count(id)) continue;
    EXPECT_NE(std::find(sent.begin(), sent.end(), recording), sent.end()) << "entry " << id;
  }

  // Started again on the file, the server knows every one of them.
  const ScoresServer second({"--database", database.string(), "--limit", "100000"});
  for (const auto& [id, game] : answered) {
    const httplib::Result again = second.send(sent[game]);
    ASSERT_TRUE(again);
    ASSERT_EQ(again->status, 200) << again->body;
    ASSERT_EQ(entryId(again), id);
  }
}

// strace, attached to the server, fails every write of a file with ENOSPC, as a full disk
// does; detached again, the disk has room.
class FullDisk {
 public:
  explicit FullDisk(pid_t server)
      : strace_(fs::current_path(), {}, "/usr/bin/strace",
                {"-f", "-o", "/dev/null", "-p", std::to_string(server), "-e",
                 "trace=pwrite64,write", "-e", "inject=pwrite64:error=ENOSPC"}) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (strace_.standardError().find("attached") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~FullDisk() {
    strace_.signal(SIGINT);
    strace_.waitForExit(std::chrono::seconds(20));
  }

 private:
  GameProcess strace_;
};

TEST(ScoresFaults, AFullDiskIsA503AndLeavesNothingHalfWritten) {
  if (!fs::exists("/usr/bin/strace")) {
    GTEST_SKIP() << "strace is not installed (scripts/install-deps test installs it)";
  }
  const std::vector<std::string> games = shortKeptGames(2);
  const ScoresServer server;
  const fs::path database = server.folder() / "scores.db";
  const httplib::Result first = server.send(games[0]);
  ASSERT_EQ(first->status, 201) << first->body;
  {
    const FullDisk full(server.pid());
    const httplib::Result refused = server.send(games[1]);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503) << refused->body;
    EXPECT_NE(refused->body.find("full"), std::string::npos) << refused->body;
    // The table as it was: the game before, whole, and none of the one refused.
    const TableOnDisk during = readTable(database);
    EXPECT_EQ(during.integrity, "ok");
    EXPECT_EQ(during.recordings.size(), 1u);
    const httplib::Result top = server.client().Get("/api/top");
    ASSERT_TRUE(top);
    EXPECT_EQ(json::parse(top->body).size(), 1u);
  }
  const httplib::Result later = server.send(games[1]);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->status, 201) << later->body;
  const TableOnDisk after = readTable(database);
  EXPECT_EQ(after.integrity, "ok");
  EXPECT_EQ(after.recordings.size(), 2u);
  EXPECT_EQ(after.recordings.at(entryId(first)), games[0]);
  EXPECT_EQ(after.recordings.at(entryId(later)), games[1]);
}

}  // namespace
}  // namespace zomp::testing
