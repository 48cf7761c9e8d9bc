// Benchmark, by hand (make bench): the score server's speed. A 10-minute recording verified as
// a worker verifies it, beside its plain replay; verified submissions a second on 1 and on 4
// workers; GET /api/top's latency at 200 open connections (wrk), beside a request that the
// server answers without its table; each with SQLite and with PostgreSQL.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "../replay/bench_measures.h"
#include "frame/language.h"
#include "host/replay/digest.h"
#include "host/replay/player.h"
#include "host/replay/recorder.h"
#include "host/replay/recording.h"
#include "host/replay/replay_folder.h"
#include "host/scores/picture_sets.h"
#include "host/scores/verification.h"
#include "host/script/script.h"
#include "host/script/script_host.h"
#include "program/program_state.h"
#include "program/startup.h"
#include "replay/play_script.h"
#include "scores/postgres_cluster.h"
#include "scores/recorded_games.h"
#include "scores/scores_server.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace zomp;
using Clock = std::chrono::steady_clock;

constexpr int rounds = 7;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Spread {
  double median, low, high;
};

Spread spreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

std::string figure(const Spread& s, const char* format) {
  char text[160];
  const std::string f = std::string(format) + " (" + format + "–" + format + ")";
  std::snprintf(text, sizeof text, f.c_str(), s.median, s.low, s.high);
  return text;
}

void runOnce(Host& attached) {
  attachHost(attached);
  try {
    runProgram();
  } catch (const script::ScriptFinished&) {
  }
}

// Ten minutes of play, then a game lost and named, recorded in this process.
replay::Recording tenMinutes() {
  const std::string script =
      bench::playScript(10) + "wait 100\nkey 13\nwait 2\nkey 66\nkey 13\nwait 2\n";
  resetProgramState();
  script::ScriptHost machine(script::parseScript(script), script::defaultStartMilliseconds);
  machine.echoConsole = false;
  replay::Recorder recorder(machine);
  runOnce(recorder);
  return recorder.session();
}

void printVerification() {
  const testing::TempDir folder;
  folder.copyGameData();
  const replay::Recording recording = tenMinutes();
  const std::string bytes = replay::toText(recording);
  const scores::PictureSets sets = scores::readPictureSets(folder.path());
  std::vector<double> verified, replayed, digests;
  scores::Verdict verdict;
  for (int round = 0; round < rounds; ++round) {
    resetProgramState();
    auto start = Clock::now();
    verdict = scores::verifyRecording(bytes, sets);
    verified.push_back(secondsSince(start) * 1000);

    resetProgramState();
    start = Clock::now();
    {
      // In a folder of its own with the recording's table, as zomp-script --replay does.
      const replay::ReplayFolder replayFolder(recording, Language::russian);
      script::ScriptHost machine({}, replay::clockAtEnd(recording) * 10LL);
      machine.echoConsole = false;
      replay::Player player(recording, machine, replay::Player::Pace::fast);
      runOnce(player);
    }
    replayed.push_back(secondsSince(start) * 1000);

    start = Clock::now();
    replay::pictureDigest(Language::russian);
    replay::pictureDigest(Language::english);
    digests.push_back(secondsSince(start) * 1000);
  }
  resetProgramState();
  const Spread v = spreadOf(verified), r = spreadOf(replayed), d = spreadOf(digests);
  std::printf("### A 10-minute recording verified\n\n");
  std::printf("| %.0f s of play, %zu events (%s) | time | against the plain replay |\n",
              bench::playedSeconds(recording), recording.events.size(),
              verdict.refusal.empty() ? "taken" : ("refused: " + verdict.refusal).c_str());
  std::printf("|---|---|---|\n");
  std::printf("| replayed on the scripted machine (`zomp-script --replay`'s way) | %s | 1.00 |\n",
              figure(r, "%.1f ms").c_str());
  std::printf(
      "| verified as a worker verifies it: read, its folder, the replay, the games | %s | %.2f |\n",
      figure(v, "%.1f ms").c_str(), v.median / r.median);
  std::printf(
      "| both sets' digests, read anew (what the worker no longer does each time) | %s | %.2f "
      "|\n\n",
      figure(d, "%.1f ms").c_str(), d.median / r.median);
  std::printf("The bar: at most 20 ms for the verification: %s.\n\n",
              v.median <= 20 ? "met" : "not met");
}

struct Database {
  const char* name;
  std::vector<std::string> arguments;
};

// Every game sent by `clients` at once; the games a second.
double sendAll(const testing::ScoresServer& server, const std::vector<std::string>& games,
               int clients, int& refused) {
  std::atomic<std::size_t> next{0};
  std::atomic<int> bad{0};
  std::vector<std::thread> threads;
  const auto start = Clock::now();
  for (int i = 0; i < clients; ++i) {
    threads.emplace_back([&] {
      httplib::Client client = server.client();
      client.set_tcp_nodelay(true);
      for (std::size_t game; (game = next++) < games.size();) {
        const httplib::Result answer =
            client.Post("/api/games", games[game], "application/octet-stream");
        if (!answer || answer->status != 201) ++bad;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  refused = bad;
  return games.size() / secondsSince(start);
}

// wrk's 50th and 99th percentiles of latency, in ms, for `path` over `connections`.
std::pair<double, double> latency(int port, const std::string& path, int connections) {
  const std::string command =
      "wrk -t " + std::to_string(std::min(4, connections)) + " -c " + std::to_string(connections) +
      " -d 5s --latency 'http://127.0.0.1:" + std::to_string(port) + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string said;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) said += buffer;
  if (pipe) pclose(pipe);
  const auto percentile = [&](const char* which) {
    const std::regex line(std::string(which) + "%\\s+([0-9.]+)(us|ms|s)");
    std::smatch match;
    if (!std::regex_search(said, match, line)) return -1.0;
    const double value = std::stod(match[1]);
    return match[2] == "us" ? value / 1000 : match[2] == "s" ? value * 1000 : value;
  };
  return {percentile("50"), percentile("99")};
}

void printServer() {
  constexpr int games = 400, clients = 16;
  const std::vector<std::string> sent = testing::shortKeptGames(games);
  std::unique_ptr<testing::PostgresCluster> cluster;
  std::vector<Database> databases = {{"SQLite", {}}};
  if (testing::PostgresCluster::programs()) {
    cluster = std::make_unique<testing::PostgresCluster>();
    databases.push_back({"PostgreSQL", {"--database", cluster->uri()}});
  }
  std::printf("### Verified submissions a second\n\n");
  std::printf(
      "%d different short games (each lost at once and named), sent by %d clients at once "
      "to a fresh table; median of 3 rounds.\n\n",
      games, clients);
  std::printf("| table | 1 worker | 4 workers | 4 against 1 |\n|---|---|---|---|\n");
  struct Filled {
    std::string name;
    std::pair<double, double> top, bare, topOne;
  };
  std::vector<Filled> filled;
  bool fastEnough = true;
  for (const Database& database : databases) {
    Spread byWorkers[2];
    for (int w = 0; w < 2; ++w) {
      std::vector<double> rates;
      for (int round = 0; round < 3; ++round) {
        if (cluster && database.arguments.size() > 0) {
          // A fresh table: the cluster's database emptied.
          cluster = nullptr;
          cluster = std::make_unique<testing::PostgresCluster>();
        }
        std::vector<std::string> arguments = {"--workers", w ? "4" : "1", "--limit", "100000"};
        if (database.arguments.size() > 0) {
          arguments.insert(arguments.end(), {"--database", cluster->uri()});
        }
        const testing::ScoresServer server(arguments);
        int refused = 0;
        rates.push_back(sendAll(server, sent, clients, refused));
        if (refused) std::fprintf(stderr, "%d games not taken\n", refused);
        if (w == 1 && round == 2) {
          filled.push_back({database.name, latency(server.port(), "/api/top", 200),
                            latency(server.port(), "/api/top?n=0", 200),
                            latency(server.port(), "/api/top", 1)});
        }
      }
      byWorkers[w] = spreadOf(rates);
    }
    fastEnough = fastEnough && byWorkers[1].median >= 200;
    std::printf("| %s | %s | %s | %.2f |\n", database.name, figure(byWorkers[0], "%.0f/s").c_str(),
                figure(byWorkers[1], "%.0f/s").c_str(), byWorkers[1].median / byWorkers[0].median);
  }
  std::printf("\nThe bar: at least 200 a second on 4 workers: %s.\n\n",
              fastEnough ? "met" : "not met");
  std::printf("### GET /api/top at 200 open connections\n\n");
  std::printf(
      "wrk, 4 threads, 200 connections kept open, 5 s, on the table of %d entries just "
      "filled (4 workers); the baseline is `/api/top?n=0`, a 400 that the server answers "
      "without its table.\n\n",
      games);
  std::printf(
      "| table | median | 99th percentile | baseline's 99th | against it | one connection's 99th "
      "|\n");
  std::printf("|---|---|---|---|---|---|\n");
  bool quickEnough = !filled.empty();
  for (const Filled& f : filled) {
    quickEnough = quickEnough && f.top.second >= 0 && f.top.second <= 5;
    std::printf("| %s | %.2f ms | %.2f ms | %.2f ms | %.2f | %.2f ms |\n", f.name.c_str(),
                f.top.first, f.top.second, f.bare.second, f.top.second / f.bare.second,
                f.topOne.second);
  }
  std::printf("\nThe bar: at most 5 ms at the 99th percentile: %s.\n\n",
              quickEnough ? "met" : "not met");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string only = argc > 1 ? argv[1] : "";
  if (only.empty() || only == "verify") printVerification();
  if (only.empty() || only == "server") printServer();
  return 0;
}
