// The game killed (SIGKILL, as by kill -9) at random moments of its save. The save's system
// calls are slowed down by strace so that the moments fall across all its steps. After every
// kill best.dta holds the old table or the new one, never a torn one, at most the killed
// save's temporary file is left beside it, and the next save removes it and leaves nothing.
//   ZOMP_SAVE_ROUNDS  rounds to run (a few by default; `make soak-saves` runs 200)
//   ZOMP_SAVE_SEED    the seed of the kill moments (printed at the start)
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "faults/game_folder.h"
#include "faults/save_summary.h"
#include "support/file_bytes.h"
#include "support/planted_temporary.h"

namespace zomp::faults {
namespace {
namespace fs = std::filesystem;
using std::chrono::microseconds;
using testing::fileBytes;

int fromEnvironment(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : otherwise;
}

// strace slows every call of the kinds a save makes by 2 ms (the temporary file's name differs
// from run to run, so the calls are picked by kind) and reports each with the time it began.
constexpr int delay = 2000;
RunOptions slowSave() {
  const std::string calls = "openat,flock,fchown,fchmod,write,fsync,rename,close,unlink";
  RunOptions options;
  options.strace = {"-f",
                    "-qq",
                    "-ttt",
                    "-e",
                    "trace=" + calls,
                    "-e",
                    "inject=" + calls + ":delay_enter=" + std::to_string(delay)};
  return options;
}

// The save's first call of its own: the check that the old table may be written.
constexpr const char* saveBegins = "\"best.dta\", O_WRONLY";

// How long the save runs on after its check, in a run's report of its calls.
microseconds saveLength(const std::string& report) {
  double begun = 0, renamed = 0;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    // The time is the first word with a point; a process number may stand before it.
    std::istringstream words(line);
    std::string word;
    while (words >> word && word.find('.') == std::string::npos) {
    }
    if (word.empty() || !std::isdigit(static_cast<unsigned char>(word[0]))) continue;
    const double at = std::stod(word);
    if (begun == 0 && line.find(saveBegins) != std::string::npos) begun = at;
    if (line.find("rename(") != std::string::npos) renamed = at;
  }
  return microseconds(static_cast<long>((renamed - begun) * 1e6));
}

// The table with another name at place 10, as a game of 0 points saves it.
std::string withLastName(const std::string& table, const std::string& name) {
  const std::string head = table.substr(0, table.size() - 5);  // without the last "\r\n0\r\n"
  return head.substr(0, head.rfind("\r\n") + 2) + name + "\r\n0\r\n";
}

TEST(SaveKill, AKilledSaveLeavesTheOldTableOrTheNewOneAndTheNextSaveCleansUp) {
  if (!haveStrace())
    GTEST_SKIP() << "strace is missing (scripts/install-deps test) or may not trace here";
  const int rounds = fromEnvironment("ZOMP_SAVE_ROUNDS", 6);
  const unsigned seed = static_cast<unsigned>(
      fromEnvironment("ZOMP_SAVE_SEED", static_cast<int>(std::random_device{}() & 0x7FFFFFFF)));
  std::cout << "kill loop: " << rounds << " rounds, ZOMP_SAVE_SEED=" << seed << std::endl;
  std::mt19937 random(seed);

  // One save left alone shows how long its steps take; the kills fall from the end of its
  // check to a little after its rename.
  GameFolder game;
  writeBytes("best.dta", tableWithLast("Start"));
  const RunEnd measured = game.run(quitScript("Start"), slowSave());
  ASSERT_EQ(measured.exitCode, 0) << measured.err;
  const microseconds length = saveLength(measured.err) + microseconds(2 * delay);
  std::cout << "the save runs " << length.count() / 1000.0 << " ms after its check" << std::endl;
  ASSERT_GT(length.count(), delay) << measured.err;
  std::uniform_int_distribution<long> moment(0, length.count());

  int keptOld = 0, gotNew = 0, temporaryLeft = 0;
  std::string table = fileBytes("best.dta");
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    countRound();
    countFault();
    const std::string before = table;
    const std::string name = "K" + std::to_string(round);
    const std::string after = withLastName(before, name);
    RunOptions killed = slowSave();
    killed.killFrom = saveBegins;
    killed.killAfter = microseconds(moment(random));
    const RunEnd end = game.run(quitScript(name), killed);

    table = fileBytes("best.dta");
    const auto left = game.leftovers();
    const bool isOld = table == before, isNew = table == after;
    keptOld += isOld;
    gotNew += isNew;
    const auto temporaries = testing::temporariesIn(".");
    temporaryLeft += !temporaries.empty();
    const bool whole = isOld || isNew;
    const bool tidy = left.empty() || (left.size() == 1 && left == temporaries);
    EXPECT_TRUE(whole) << "a torn table after a kill at " << killed.killAfter.count() << " us:\n"
                       << table << "\nexit " << end.exitCode;
    EXPECT_TRUE(tidy) << "left beside the table: " << *left.begin();

    // The next save, left alone, writes its table whole and leaves nothing beside it.
    const std::string next = withLastName(table, "C" + std::to_string(round));
    const RunEnd clean = game.run(quitScript("C" + std::to_string(round)));
    table = fileBytes("best.dta");
    const bool cleaned = clean.exitCode == 0 && table == next && game.leftovers().empty();
    EXPECT_TRUE(cleaned) << "exit " << clean.exitCode << ", " << clean.err;
    if (!whole || !tidy || !cleaned) countRoundFailure();
  }
  std::cout << "after the kills: " << keptOld << " old tables, " << gotNew << " new ones, "
            << temporaryLeft << " temporary files left for the next save" << std::endl;
}

}  // namespace
}  // namespace zomp::faults
