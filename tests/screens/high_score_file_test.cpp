#include "screens/high_score_table.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "frame/program_exit.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {
namespace fs = std::filesystem;

void writeText(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string readText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::set<std::string> entries() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
  return names;
}

int exitCodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ProgramExit& end) {
    return end.code;
  }
  return -1;
}

bool runningAsRoot() {
  return ::geteuid() == 0;
}

HighScoreTable sampleTable() {
  HighScoreTable table;
  table.names = {"Ann", "\x80\xAF\xE0", "", std::string(255, 'N'), "\xB0\xDF", "7", "a b", "", "x",
                 "Z"};
  table.scores = {65535, 4000, 300, 300, 42, 10, 9, 1, 0, 0};
  return table;
}

TEST(ScoreFromText, ReadsOnlyAWholeNumberThatFitsInThirtyTwoBits) {
  const std::pair<const char*, int> cases[] = {
      {"42", 42},
      {" 42", 42},
      {"   7", 7},
      {"42 ", 0},
      {"4x", 0},
      {"x4", 0},
      {"", 0},
      {" ", 0},
      {"-1", 65535},
      {"+5", 5},
      {"-", 0},
      {"- 1", 0},
      {"0042", 42},
      {"$1F", 31},
      {"$1f", 31},
      {"$", 0},
      {"$G", 0},
      {"-$10", 65520},
      {"1F", 0},
      {"65535", 65535},
      {"65536", 0},
      {"70000", 4464},
      {"2147483647", 65535},
      {"-2147483647", 1},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"$7FFFFFFF", 65535},
      {"$80000000", 0},
      {"$FFFFFFFF", 0},
      {"1 2", 0},
  };
  for (const auto& [text, score] : cases) {
    EXPECT_EQ(scoreFromText(text), score) << '"' << text << '"';
  }
}

struct LoadCase {
  const char* what;
  std::string file;
  std::string name1, name2;
  int score1, score2;
};

TEST(LoadHighScores, ReadsTwentyLinesAndTreatsMissingOnesAsEmpty) {
  const LoadCase cases[] = {
      {"a whole file", "Ann\r\n500\r\nBob\r\n400\r\n", "Ann", "Bob", 500, 400},
      {"fewer than 20 lines", "Ann\r\n500\r\nBob", "Ann", "Bob", 500, 0},
      {"byte 26 ends the text",
       "Ann\r\n5\x1a"
       "00\r\nBob\r\n400\r\n",
       "Ann", "", 5, 0},
      {"a lone LF belongs to the line", "Ann\nBob\r\n300\r\nCy\r\n7\r\n", "Ann\nBob", "Cy", 300, 7},
      {"a long name keeps 255 characters", std::string(300, 'N') + "\r\n123\r\nBob\r\n1\r\n",
       std::string(255, 'N'), "Bob", 123, 1},
      {"score lines as numbers", "Ann\r\n-1\r\nBob\r\n42 \r\n", "Ann", "Bob", 65535, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir dir;
    writeText("best.dta", c.file);
    HighScoreTable table = sampleTable();
    loadHighScores(table);
    EXPECT_EQ(table.names[0], c.name1);
    EXPECT_EQ(table.scores[0], c.score1);
    EXPECT_EQ(table.names[1], c.name2);
    EXPECT_EQ(table.scores[1], c.score2);
    for (int k = 2; k < 10; ++k) {
      EXPECT_EQ(table.names[k], "");
      EXPECT_EQ(table.scores[k], 0);
    }
  }
}

TEST(LoadHighScores, AMissingFileIsAnEmptyTable) {
  testing::TempDir dir;
  HighScoreTable table = sampleTable();
  loadHighScores(table);
  for (int k = 0; k < 10; ++k) {
    EXPECT_EQ(table.names[k], "");
    EXPECT_EQ(table.scores[k], 0);
  }
  EXPECT_TRUE(entries().empty());
}

TEST(LoadHighScores, FindsTheFileWhateverItsLetterCase) {
  testing::TempDir dir;
  writeText("BEST.DTA", "Ann\r\n77\r\n");
  HighScoreTable table;
  loadHighScores(table);
  EXPECT_EQ(table.names[0], "Ann");
  EXPECT_EQ(table.scores[0], 77);
}

TEST(LoadHighScores, AFileThatCannotBeReadStopsTheProgram) {
  testing::TempDir dir;
  fs::create_directory("best.dta");
  HighScoreTable table;
  EXPECT_EQ(exitCodeOf([&] { loadHighScores(table); }), 5);
}

TEST(LoadHighScores, AFileWithoutReadPermissionStopsTheProgram) {
  if (runningAsRoot()) GTEST_SKIP() << "root reads every file, so nothing is refused";
  testing::TempDir dir;
  writeText("best.dta", "Ann\r\n500\r\n");
  fs::permissions("best.dta", fs::perms::none);
  HighScoreTable table;
  EXPECT_EQ(exitCodeOf([&] { loadHighScores(table); }), 5);
}

TEST(SaveHighScores, WritesTwentyLinesEndedByCrLf) {
  testing::TempDir dir;
  saveHighScores(HighScoreTable{});
  std::string empty;
  for (int k = 0; k < 10; ++k) empty += "\r\n0\r\n";
  EXPECT_EQ(readText("best.dta"), empty);

  HighScoreTable table;
  table.names[0] = "Ann";
  table.scores[0] = 65535;
  table.names[9] = "\x80\xE0";
  table.scores[9] = 7;
  saveHighScores(table);
  EXPECT_EQ(readText("best.dta"),
            "Ann\r\n65535\r\n" + empty.substr(0, 8 * 5) + "\x80\xE0\r\n7\r\n");
}

TEST(SaveHighScores, LoadingTheSavedFileGivesTheTableBack) {
  testing::TempDir dir;
  const HighScoreTable saved = sampleTable();
  saveHighScores(saved);
  HighScoreTable loaded;
  loadHighScores(loaded);
  EXPECT_EQ(loaded.names, saved.names);
  EXPECT_EQ(loaded.scores, saved.scores);
}

TEST(SaveHighScores, ReplacesTheOldFileUnderItsOwnNameAndLeavesNothingElse) {
  testing::TempDir dir;
  writeText("BEST.DTA", "Old\r\n1\r\n");
  writeText("best.tmp", "a file of the player's own");
  saveHighScores(sampleTable());
  EXPECT_EQ(entries(), (std::set<std::string>{"BEST.DTA", "best.tmp"}));
  EXPECT_EQ(readText("best.tmp"), "a file of the player's own");
  HighScoreTable loaded;
  loadHighScores(loaded);
  EXPECT_EQ(loaded.names, sampleTable().names);
}

TEST(SaveHighScores, AFailedSaveLeavesTheOldFileAsItWas) {
  testing::TempDir dir;
  // best.dta replaced by a directory: the new table cannot take its name.
  fs::create_directory("best.dta");
  writeText("best.dta/inside", "kept");
  EXPECT_EQ(exitCodeOf([] { saveHighScores(sampleTable()); }), 101);
  EXPECT_EQ(entries(), std::set<std::string>{"best.dta"});
  EXPECT_EQ(readText("best.dta/inside"), "kept");
}

TEST(SaveHighScores, AWriteThatFailsHalfwayLeavesTheOldFileAsItWas) {
  testing::TempDir dir;
  const std::string old = "Old\r\n1\r\n";
  writeText("best.dta", old);
  // Files may grow to 20 bytes only, as on a disk that fills up while the table is written.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit before;
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 20;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const int code = exitCodeOf([] { saveHighScores(sampleTable()); });
  ::setrlimit(RLIMIT_FSIZE, &before);
  EXPECT_EQ(code, 101);
  EXPECT_EQ(readText("best.dta"), old);
  EXPECT_EQ(entries(), std::set<std::string>{"best.dta"});
}

TEST(SaveHighScores, ADirectoryThatCannotBeWrittenStopsWithAccessDenied) {
  if (runningAsRoot()) GTEST_SKIP() << "root writes into read-only directories";
  testing::TempDir dir;
  const std::string old = "Old\r\n1\r\n";
  writeText("best.dta", old);
  fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(exitCodeOf([] { saveHighScores(sampleTable()); }), 5);
  fs::permissions(".", fs::perms::owner_all);
  EXPECT_EQ(readText("best.dta"), old);
  EXPECT_EQ(entries(), std::set<std::string>{"best.dta"});
}

}  // namespace
}  // namespace zomp
