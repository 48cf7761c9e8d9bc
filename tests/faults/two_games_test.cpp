// Two copies of the game at once. In one folder the second is refused: two copies would each
// save the table they read at their start. From two folders whose best.dta is a link to one
// table, or recording into one file, each writes through a temporary file of its own: the file
// is always one whole table or recording, though one of them is killed at a random moment.
//   ZOMP_SHARED_ROUNDS  rounds of the two writers (a few by default)
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "faults/game_folder.h"
#include "faults/save_summary.h"
#include "support/file_bytes.h"
#include "support/game_process.h"
#include "support/planted_temporary.h"
#include "support/screen_places.h"

namespace zomp::faults {

using testing::point;
using testing::startButton;
namespace {
namespace fs = std::filesystem;
using std::chrono::microseconds;
using testing::fileBytes;

int rounds() {
  const char* value = std::getenv("ZOMP_SHARED_ROUNDS");
  return value && *value ? std::atoi(value) : 12;
}

// Two game folders whose `file` is a link to one file in a folder of their own.
struct TwoFolders {
  GameFolder first, second;
  fs::path shared = first.path() / "shared";
  explicit TwoFolders(const std::string& file) {
    fs::create_directory(shared);
    for (const GameFolder* game : {&first, &second}) {
      fs::remove(game->path() / file);
      fs::create_symlink(shared / file, game->path() / file);
    }
  }
  // Both run at once; one of them, or neither, is killed at a random moment of its run.
  std::pair<RunEnd, RunEnd> runBoth(const std::string& firstScript, const std::string& secondScript,
                                    const RunOptions& options, std::mt19937& random, int& killed) {
    const auto started = std::chrono::steady_clock::now();
    first.run(firstScript, options);  // alone, for the length of a run
    const auto length =
        std::chrono::duration_cast<microseconds>(std::chrono::steady_clock::now() - started);
    killed = std::uniform_int_distribution<int>(0, 2)(random);
    RunOptions firstOptions = options, secondOptions = options;
    (killed == 1 ? firstOptions : secondOptions).killAfter =
        microseconds(std::uniform_int_distribution<long>(0, length.count())(random));
    if (killed == 0) secondOptions.killAfter = microseconds(-1);
    RunEnd secondEnd;
    std::thread other([&] { secondEnd = second.run(secondScript, secondOptions); });
    const RunEnd firstEnd = first.run(firstScript, firstOptions);
    other.join();
    return {firstEnd, secondEnd};
  }
};

TEST(TwoGames, SavingOneTableAtOnceLeaveItWholeThoughOneIsKilled) {
  TwoFolders games("best.dta");
  const fs::path table = games.shared / "best.dta";
  writeBytes(table, tableWithLast("Start"));
  const unsigned seed = std::random_device{}();
  std::cout << "two savers: " << rounds() << " rounds, seed " << seed << std::endl;
  std::mt19937 random(seed);
  for (int round = 1; round <= rounds(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    countRound();
    countFault();
    const std::string a = "A" + std::to_string(round), b = "B" + std::to_string(round);
    int killed = 0;
    const auto [firstEnd, secondEnd] =
        games.runBoth(quitScript(a), quitScript(b), {}, random, killed);
    const std::string now = fileBytes(table);
    // The first's run alone, before, saved its table: each of the two leaves its own.
    const bool whole = now == tableWithLast(a) || now == tableWithLast(b);
    EXPECT_TRUE(whole) << "a torn table (" << now.size() << " bytes):\n" << now;
    bool survivorsSaved = true;
    for (const auto& [which, end] : {std::pair{1, firstEnd}, std::pair{2, secondEnd}}) {
      if (which == killed) continue;
      survivorsSaved &= end.exitCode == 0;
      EXPECT_EQ(end.exitCode, 0) << "copy " << which << ": " << end.err;
    }
    const auto temporaries = testing::temporariesIn(games.shared);
    EXPECT_LE(temporaries.size(), killed ? 1u : 0u) << *temporaries.begin();
    if (!whole || !survivorsSaved) countRoundFailure();
  }
}

TEST(TwoGames, RecordingOneFileAtOnceLeaveOneWholeRecording) {
  TwoFolders games("out.zrp");
  const std::string file = (games.shared / "out.zrp").string();
  RunOptions recording;
  recording.arguments = {"--record", file};
  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  for (int round = 1; round <= rounds() / 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed));
    countFault();
    int killed = 0;
    const auto [firstEnd, secondEnd] =
        games.runBoth("wait 1\n", "wait 2\n", recording, random, killed);
    for (const auto& [which, end] : {std::pair{1, firstEnd}, std::pair{2, secondEnd}}) {
      if (which == killed) continue;
      EXPECT_EQ(end.exitCode, 0) << end.err;
      EXPECT_EQ(end.err.find("cannot write"), std::string::npos) << end.err;
    }
    RunOptions replaying;
    replaying.arguments = {"--replay", file};
    const RunEnd replayed = games.first.run("", replaying);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_NE(replayed.err.find("the replay matches its recording"), std::string::npos)
        << replayed.err;
    EXPECT_LE(testing::temporariesIn(games.shared).size(), killed ? 1u : 0u);
  }
}

TEST(OneGameAFolder, ASecondCopyIsRefusedUntilTheFirstEndsOrIsKilled) {
  GameFolder game;
  std::string hours =
      "wait 0.5\nclick 1 " + point(startButton) + "\n";  // on the board, for hours of its clock
  for (int i = 0; i < 5000; ++i) hours += "wait 3600\n";
  writeBytes("long.script", hours);
  RunOptions watched;
  watched.standardOutput = game.path() / "second.out";
  for (const int signal : {SIGTERM, SIGKILL}) {
    SCOPED_TRACE(signal);
    countFault();
    fs::remove(game.path() / "zomp.out");  // the last round's
    testing::GameProcess first(game.path(), {}, game.path() / "zomp-script", {"long.script"});
    ASSERT_TRUE(testing::eventually([&] { return !first.standardOutput().empty(); }));
    const RunEnd second = game.run("wait 1\n", watched);
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_EQ(fileBytes(game.path() / "second.out"),
              "Сортировщик ZOMP :\nИгра уже идёт в этом каталоге\nPress enter\n");
    EXPECT_TRUE(first.running());
    first.signal(signal);
    first.waitForExit(std::chrono::seconds(10));
    const RunEnd next = game.run("wait 1\n", watched);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(fileBytes(game.path() / "second.out"), "Сортировщик ZOMP :\n");
  }
}

}  // namespace
}  // namespace zomp::faults
