// zomp-soak: long play on the scripted machine by a player robot, the game's invariants
// checked after every step of every pass.
//   zomp-soak [--player random|sorting] [--games N] [--seconds S] [--seed N]
//             [--reach LEVEL] [--data DIR] [--summary FILE]
// Runs start at 12:59:50 and 23:59:30 in turn, so that play crosses an hour and midnight.
// Stops after N games or S seconds of real time, whichever comes first; exit code 1 when an
// invariant broke, the program stopped with an error, or no game reached LEVEL.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "soak/play_session.h"
#include "soak/players.h"
#include "soak/robustness_summary.h"

namespace {

int usage() {
  std::cerr << "usage: zomp-soak [--player random|sorting] [--games N] [--seconds S] [--seed N]"
               " [--reach LEVEL] [--data DIR] [--summary FILE]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zomp::soak;
  std::string playerName = "random", summaryFile, dataDirectory = ZOMP_GAME_DIR;
  long long games = 200;
  double seconds = 120;
  unsigned seed = 1;
  int reach = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    try {
      if (arg == "--player" && (value == "random" || value == "sorting")) {
        playerName = value;
      } else if (arg == "--games") {
        games = std::stoll(value);
      } else if (arg == "--seconds") {
        seconds = std::stod(value);
      } else if (arg == "--seed") {
        seed = static_cast<unsigned>(std::stoul(value));
      } else if (arg == "--reach") {
        reach = std::stoi(value);
      } else if (arg == "--data") {
        dataDirectory = value;
      } else if (arg == "--summary") {
        summaryFile = value;
      } else {
        return usage();
      }
    } catch (const std::exception&) {
      return usage();
    }
  }

  const int startClocks[] = {clockAt(12, 59, 50), clockAt(23, 59, 30)};
  const auto began = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  };
  PlayChecker checker;
  long long runs = 0, failures = 0;
  std::string failure;
  {
    PlayDirectory directory(dataDirectory);
    while (checker.games() <= games && elapsed() < seconds && failures == 0) {
      const int start = startClocks[runs % 2];
      Player player;
      if (playerName == "random") {
        player = RandomPlayer(seed * 7919u + static_cast<unsigned>(runs));
      } else {
        player = SortingPlayer();
      }
      // Each run stops when enough games are played or after an hour of the machine's clock;
      // a game left by the menu's quit ends the run early.
      try {
        const RunEnd end = playOnce(checker, player, start, 3600 * 1000, games);
        if (end.ended && end.exitCode != 0) {
          ++failures;
          failure = "the program ended with exit code " + std::to_string(end.exitCode);
        }
      } catch (const PlayFailure& broken) {
        ++failures;
        failure = broken.what();
      }
      ++runs;
    }
  }
  if (failures == 0 && checker.deepestLevel() < reach) {
    ++failures;
    failure = "no game reached level " + std::to_string(reach);
  }
  const long long played = std::min(checker.games(), games);  // the last one started may go on
  const BallLedger& balls = checker.ledger();
  std::cout << "zomp-soak: player " << playerName << ", seed " << seed << ": " << played
            << " games in " << runs << " runs, " << checker.checks() << " checks, deepest level "
            << checker.deepestLevel() << ", balls spawned " << balls.spawned << " (sorted "
            << balls.sorted << ", cleared " << balls.cleared << ", dropped " << balls.dropped
            << "), " << elapsed() << " s\n";
  if (failures) std::cout << "zomp-soak: FAILED: " << failure << '\n';
  if (!summaryFile.empty()) {
    writeSummary(summaryFile, {{"target", "long play, " + playerName + " robot"},
                               {"kind", "soak"},
                               {"games", played},
                               {"runs", runs},
                               {"checks", checker.checks()},
                               {"failures", failures},
                               {"deepest_level", checker.deepestLevel()},
                               {"balls_spawned", balls.spawned},
                               {"balls_sorted", balls.sorted},
                               {"seconds", elapsed()}});
  }
  return failures ? 1 : 0;
}
