/*
 * Checks where insertScore puts a new score, when it asks for a name and when it saves. A FakeHost
 * stands in for the machine: its queued keys type the name, its clock times them, and its screen
 * version tells whether anything was drawn. The keys are set up before insertScore is called,
 * since the call returns only after the name is entered. The tests then compare the table in
 * memory with best.dta, and a failed save with the same failure from saveHighScores.
 */
#include <gtest/gtest.h>

#include <optional>

#include <array>
#include <filesystem>
#include <string>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "screens/high_score_table.h"
#include "screens/screen_fixture.h"
#include "support/exit_code.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using Scores = std::array<std::uint16_t, 10>;
using Names = std::array<std::string, 10>;

// One call: the scores before it, where the names are always sampleNames, and the table expected
// after it.
struct Insertion {
  Scores before;
  int score;
  Scores after;
  Names names;  // the player types "NEW" for a new entry
};

// Highest first, with 300 twice so that the place of an equal score can be seen.
constexpr Scores sample{500, 400, 300, 300, 200, 100, 90, 80, 70, 60};
const Names sampleNames{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

// best.dta as it holds these places: name and score, each line ended by CR LF.
std::string tableBytes(const Names& names, const Scores& scores) {
  std::string bytes;
  for (int k = 0; k < 10; ++k) bytes += names[k] + "\r\n" + std::to_string(scores[k]) + "\r\n";
  return bytes;
}

// A new score goes above its equals: 300 has 500 and 400 above it, so it takes the third place, C
// and D move down and J drops out. Hence 60 takes the last place from J while 59 gets none, and 0
// comes first in a table of zeros.
TEST(InsertScore, TakesThePlaceBelowTheLastBetterScoreAndPushesTheRestDown) {
  const Insertion cases[] = {
      {sample,
       600,
       {600, 500, 400, 300, 300, 200, 100, 90, 80, 70},
       {"NEW", "A", "B", "C", "D", "E", "F", "G", "H", "I"}},
      {sample,
       500,
       {500, 500, 400, 300, 300, 200, 100, 90, 80, 70},
       {"NEW", "A", "B", "C", "D", "E", "F", "G", "H", "I"}},
      {sample,
       300,
       {500, 400, 300, 300, 300, 200, 100, 90, 80, 70},
       {"A", "B", "NEW", "C", "D", "E", "F", "G", "H", "I"}},
      {sample,
       65,
       {500, 400, 300, 300, 200, 100, 90, 80, 70, 65},
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "NEW"}},
      {sample,
       60,
       {500, 400, 300, 300, 200, 100, 90, 80, 70, 60},
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "NEW"}},
      {sample, 59, sample, sampleNames},
      {sample, 0, sample, sampleNames},
      {{9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
       0,
       {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
       {"A", "B", "C", "D", "E", "F", "G", "H", "I", "NEW"}},
      {{}, 0, {}, {"NEW", "A", "B", "C", "D", "E", "F", "G", "H", "I"}},
  };
  testing::TempDir dir;
  fixtures::writePicture(topTenPicture, [](int, int) { return std::uint8_t{7}; });
  const testing::PlainDigits digits;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score);
    // A new host for each case, so that no keys or screen state carry over from the case before.
    testing::FakeHost machine;
    testing::startGraphics();
    // 13 is the carriage return of the Enter key, which ends the name.
    machine.keysAt(machine.clockMs + 100, {'N', 'E', 'W', 13});
    HighScoreTable table{sampleNames, c.before};
    // The cases share one folder, and a file saved by an earlier one would pass for a save by this
    // one.
    std::filesystem::remove("best.dta");
    const auto screenBefore = machine.screen.version;
    insertScore(table, static_cast<std::uint16_t>(c.score));
    EXPECT_EQ(table.scores, c.after);
    EXPECT_EQ(table.names, c.names);
    // No place, no screen and no save: the table is neither drawn nor asks for a name. A
    // place saves the new table as soon as the name is entered.
    const bool placed = c.names != sampleNames;
    // The names tell whether there was a place, as the scores cannot: 60 gives back the same ten
    // scores, with NEW for J.
    EXPECT_EQ(machine.screen.version != screenBefore, placed);
    EXPECT_EQ(std::filesystem::exists("best.dta"), placed);
    if (placed) {
      EXPECT_EQ(testing::fileBytes("best.dta"), tableBytes(c.names, c.after));
    }
  }
}

TEST(InsertScore, TableStaysAsItWasUntilTheNameIsEnteredAndIsSavedThen) {
  testing::TempDir dir;
  fixtures::writePicture(topTenPicture, [](int, int) { return std::uint8_t{7}; });
  const testing::PlainDigits digits;
  testing::FakeHost machine;
  testing::startGraphics();
  const std::string old = tableBytes(sampleNames, sample);
  fixtures::writeBytes("best.dta", {old.begin(), old.end()});
  HighScoreTable table{sampleNames, sample};
  std::optional<HighScoreTable> whileTyping;
  std::string onDiskWhileTyping;
  const long long start = machine.clockMs;
  // No Enter yet, so the entry stays open until the hook below supplies the rest.
  machine.keysAt(start + 100, {'N', 'E'});
  machine.onPoll = [&](testing::FakeHost& host) {
    // Acts once, at the first poll 500 ms or more after the start, when N and E have been due for
    // 400 ms.
    if (whileTyping || host.clockMs < start + 500) return;
    whileTyping = table;  // what a forced end in the middle of the entry would save
    onDiskWhileTyping = testing::fileBytes("best.dta");
    // Added after both copies are taken, so the name cannot be complete before them.
    host.keys.insert(host.keys.end(), {'W', 13});
  };
  insertScore(table, 600);
  // Must hold before the optional is dereferenced below.
  ASSERT_TRUE(whileTyping);
  EXPECT_EQ(whileTyping->scores, sample);
  EXPECT_EQ(whileTyping->names, sampleNames);
  EXPECT_EQ(onDiskWhileTyping, old);
  EXPECT_EQ(table.scores[0], 600);
  EXPECT_EQ(table.names[0], "NEW");
  EXPECT_EQ(table.names[9], "I");
  EXPECT_EQ(testing::fileBytes("best.dta"), tableBytes(table.names, table.scores));
}

TEST(InsertScore, ASaveThatFailsAfterTheNameStopsAsTheSaveAtQuitDoes) {
  testing::TempDir dir;
  fixtures::writePicture(topTenPicture, [](int, int) { return std::uint8_t{7}; });
  const testing::PlainDigits digits;
  // No file can take the table's place: a directory stands there.
  std::filesystem::create_directory("best.dta");
  ::testing::internal::CaptureStderr();
  // The reference: the same failure met by a plain save, with its exit code and message.
  const int atQuit = testing::exitCodeOf([] { saveHighScores(HighScoreTable{}); });
  const std::string quitMessage = ::testing::internal::GetCapturedStderr();
  // Without this, two saves that both failed to stop the program would compare equal.
  ASSERT_NE(atQuit, testing::noExit);

  testing::FakeHost machine;
  testing::startGraphics();
  machine.keysAt(machine.clockMs + 100, {'N', 'E', 'W', 13});
  HighScoreTable table{sampleNames, sample};
  ::testing::internal::CaptureStderr();
  // The name is entered in full, so the save is what ends the program here.
  EXPECT_EQ(testing::exitCodeOf([&] { insertScore(table, 600); }), atQuit);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), quitMessage);
  EXPECT_EQ(atQuit, 5);
  EXPECT_TRUE(std::filesystem::is_directory("best.dta"));
}

}  // namespace
}  // namespace zomp
