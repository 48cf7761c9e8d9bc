// The table a recording carries: best.dta itself, or, for one larger than a recording takes,
// what the game reads of it. Either way the replayed game reads the table the recorded one
// read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/replay/digest.h"
#include "host/replay/recording.h"
#include "host/replay/table_as_read.h"
#include "plain_pictures.h"
#include "screens/high_score_table.h"
#include "support/fake_host.h"
#include "support/file_bytes.h"
#include "support/screen_places.h"
#include "support/script_run.h"
#include "support/temp_dir.h"

namespace zomp::replay {

using testing::point;
using testing::startButton;
namespace {

namespace fs = std::filesystem;
using zomp::testing::runScript;

void writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

HighScoreTable tableFrom(const std::string& bytes) {
  writeFile("best.dta", bytes);
  HighScoreTable table;
  loadHighScores(table);
  return table;
}

TEST(RecordedTable, WhatTheGameReadsOfATableIsWhatItReadsOfTheTableItself) {
  zomp::testing::TempDir dir;
  zomp::testing::FakeHost machine;
  std::string tenPlaces;
  for (int place = 0; place < 10; ++place)
    tenPlaces += "bob\r\n" + std::to_string(900 - place) + "\r\n";
  const std::string longName(300, 'n');
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"ten places", tenPlaces},
      {"nothing", ""},
      {"fewer lines, the last without its end", "ann\r\n500\r\nbo"},
      {"names and scores longer than a line",
       longName + "\r\n" + std::string(400, '7') + "\r\n" + tenPlaces},
      {"a CR alone, a CR before a CR LF, an LF alone", "a\rb\r\r\n12\nc\r\n\n\r\n" + tenPlaces},
      {"an LF that opens a line", "a\r\n\nb\r\n3\r\n"},
      {"the end-of-file byte within a line",
       "ann\r\n50\r\nbo\x1a"
       "b\r\n60\r\n"},
      {"the end-of-file byte after ten places", tenPlaces + "\x1a" + tenPlaces},
      {"more than twenty lines", tenPlaces + tenPlaces + "zed\r\n"},
      {"one line of two megabytes", std::string(2u << 20, 'x') + "\r\n42\r\n" + tenPlaces},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string read = tableAsRead(c.bytes);
    EXPECT_LE(read.size(), 20u * 257);
    // Read in pieces, as a large file is, a CR at one piece's end and its LF at the next's.
    for (const std::size_t pieceSize : {std::size_t{1}, std::size_t{2}, std::size_t{7}}) {
      TableAsRead inPieces;
      for (std::size_t at = 0; at < c.bytes.size() && !inPieces.done(); at += pieceSize)
        inPieces.feed(std::string_view(c.bytes).substr(at, pieceSize));
      EXPECT_EQ(inPieces.finish(), read) << "in pieces of " << pieceSize;
    }
    const HighScoreTable fromFile = tableFrom(c.bytes), fromRead = tableFrom(read);
    for (int place = 0; place < 10; ++place) {
      EXPECT_EQ(fromRead.names[place], fromFile.names[place]) << "place " << place + 1;
      EXPECT_EQ(fromRead.scores[place], fromFile.scores[place]) << "place " << place + 1;
    }
  }
}

TEST(RecordedTable, ATableTooLargeForARecordingIsKeptAsTheGameReadsItAndReplays) {
  zomp::testing::TempDir dir;
  dir.copyGameData();
  zomp::testing::writePlainPictures(dir.path());
  // Ten places with better scores (no name is asked), then more than a recording carries.
  std::string table;
  for (int place = 0; place < 10; ++place)
    table += "ann\r\n" + std::to_string(990 - place) + "\r\n";
  table += std::string(maxTableBytes, 'z');
  writeFile("best.dta", table);
  const std::string lose =
      "wait 0.5\nclick 1 " + point(startButton) + "\nwait 100\nkey 13\nwait 2\n";
  ASSERT_EQ(runScript(lose, "--record game.zrp").exitCode, 0);
  const Recording r = readRecording("game.zrp");
  ASSERT_TRUE(r.table);
  EXPECT_EQ(*r.table, tableAsRead(table));
  // The recorded state holds the table as the game read it; the replay reads the same.
  const auto replayed = runScript("", "--replay game.zrp");
  EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
  EXPECT_NE(r.footer.state.find("\"names\":[\"ann\""), std::string::npos) << r.footer.state;

  // So is one larger than a recording may be: a gigabyte, sparse, after ten places.
  fs::resize_file("best.dta", std::uintmax_t{1} << 30);
  ASSERT_EQ(runScript("wait 0.5\n", "--record large.zrp").exitCode, 0);
  const Recording large = readRecording("large.zrp");
  ASSERT_TRUE(large.table);
  EXPECT_EQ(large.table->substr(0, 13), "ann\r\n990\r\nann");
  EXPECT_LE(large.table->size(), 20u * 257);
}

}  // namespace
}  // namespace zomp::replay
