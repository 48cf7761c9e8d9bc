#include "screens/top_ten.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/picture_writer.h"
#include "frame/game_files.h"
#include "screens/screen_fixture.h"
#include "support/temp_dir.h"

namespace zomp {
namespace {

using testing::FakeHost;
using testing::glyphAt;
using testing::pixelsOf;

constexpr std::uint8_t background = 7;  // the whole top-ten picture

class TopTen : public ::testing::Test {
 protected:
  TopTen() {
    fixtures::writePicture(topTenPicture, [](int x, int y) {
      return std::uint8_t(x == 0 && y == 0 ? 0 : background);
    });
    testing::startGraphics();
  }
  testing::TempDir dir;
  FakeHost machine;
  testing::PlainDigits digits;
};

// The colour of digit d's plain image.
std::uint8_t digitColour(int d) {
  return static_cast<std::uint8_t>(d + 1);
}

TEST_F(TopTen, ScoresEndAtTheSameColumnAndNamesStartAtTheSameColumn) {
  testing::fillScreen(machine, 5);
  HighScoreTable table;
  table.names[0] = "Ann";
  table.scores = {0, 65535, 10, 0, 0, 0, 0, 0, 0, 1234};
  drawTopTen(table);
  const Screen& s = machine.screen;
  EXPECT_EQ(s.at(200, 117), 0);  // every byte is drawn, 0 too
  EXPECT_EQ(s.at(401, 390), background);
  EXPECT_EQ(s.at(199, 117), 5);
  // (left edge, top edge, digit) of every digit image expected.
  const std::vector<std::tuple<int, int, int>> expected = {
      {379, 150, 0}, {315, 173, 6}, {331, 173, 5}, {347, 173, 5}, {363, 173, 3}, {379, 173, 5},
      {363, 196, 1}, {379, 196, 0}, {331, 357, 1}, {347, 357, 2}, {363, 357, 3}, {379, 357, 4}};
  for (const auto& [x, y, d] : expected) {
    EXPECT_EQ(pixelsOf(s, x, y, x + 15, y + 19, digitColour(d)), 16 * 20)
        << "digit " << d << " at (" << x << ", " << y << ")";
  }
  EXPECT_EQ(s.at(378, 150), background);
  EXPECT_EQ(s.at(314, 173), background);
  EXPECT_EQ(s.at(347, 196), background);
  EXPECT_EQ(s.at(379, 170), background);
  EXPECT_TRUE(glyphAt(s, 231, 153, 'A', 0));
  EXPECT_TRUE(glyphAt(s, 239, 153, 'n', 0));
  EXPECT_EQ(pixelsOf(s, 231, 176, 300, 183, 0), 0);  // an empty name draws nothing
}

TEST_F(TopTen, ShowTopTenClearsTheScreenAndTakesOneKey) {
  testing::fillScreen(machine, 5);
  machine.keys = {'a', 'b'};  // keys already waiting are not discarded first
  showTopTen(HighScoreTable{});
  EXPECT_EQ(machine.screen.at(10, 10), 0);
  EXPECT_EQ(machine.screen.at(300, 300), background);
  EXPECT_EQ(std::vector<std::uint8_t>(machine.keys.begin(), machine.keys.end()),
            std::vector<std::uint8_t>{'b'});
  EXPECT_TRUE(machine.cursorVisible);
  EXPECT_EQ(drawingSettings().fillPattern, solidFill);
  EXPECT_EQ(drawingSettings().fillColour, 0);
}

TEST_F(TopTen, NameEntryInTheLastRowKeepsTheScreenAroundAndTheCursorHidden) {
  testing::fillScreen(machine, 5);
  machine.mouse = {0, 300, 300};
  mouseShow();
  bool cursorSeen = false;
  machine.onPoll = [&](FakeHost& h) { cursorSeen |= h.cursorVisible; };
  machine.keysAt(machine.clockMs + 100, {'Z', 13});
  HighScoreTable table;
  table.scores[9] = 99;
  enterName(table, 10);
  EXPECT_EQ(table.names[9], "Z");
  EXPECT_TRUE(glyphAt(machine.screen, 231, 360, 'Z', 0));
  EXPECT_EQ(pixelsOf(machine.screen, 363, 357, 378, 376, digitColour(9)), 16 * 20);
  EXPECT_EQ(machine.screen.at(10, 10), 5);
  EXPECT_FALSE(cursorSeen);
  EXPECT_TRUE(machine.cursorVisible);
  EXPECT_TRUE(machine.keys.empty());  // no key wait follows the name
}

struct Typing {
  const char* what;
  std::vector<std::uint8_t> waiting;  // before the editor opens: discarded
  std::vector<std::uint8_t> typed;
  std::string name;
};

TEST_F(TopTen, EditNameTakesUpToSevenAcceptedCharacters) {
  const Typing cases[] = {
      {"seven, an eighth ignored", {}, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 13}, "ABCDEFG"},
      {"Backspace after seven makes room again",
       {},
       {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 8, 'X', 'Y', 13},
       "ABCDEFX"},
      {"Backspace on an empty name", {}, {8, 8, '1', '2', '3', '4', '5', '6', '7', 13}, "1234567"},
      {"Backspace in between", {}, {'a', 'b', 8, 'c', 13}, "ac"},
      {"Enter at once", {}, {13}, ""},
      {"waiting keys are discarded", {'Q', 13}, {'W', 13}, "W"},
      {"Cyrillic letters and box drawing",
       {},
       {0x80, 0x9F, 0xA0, 0xAF, 0xB0, 0xDF, 0xEF, 13},
       "\x80\x9F\xA0\xAF\xB0\xDF\xEF"},
      {"digits and letters at the ends of their ranges",
       {},
       {'0', '9', 'A', 'Z', 'a', 'z', 0xE0, 13},
       "09AZaz\xE0"},
      {"Yo, punctuation and control codes refused",
       {},
       {0xF0, 0xF1, ' ', '!', '/', ':', '@', '[', '`', '{', 0x7F, 0xFF, 27, 9, 10, 0x2D, 'k', 13},
       "k"},
      {"an extended key's 0 ignored and its scan code judged",
       {},
       {0, 0x48, 0, 0x3B, 0, 0x50, 13},
       "HP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    machine.keys.assign(c.waiting.begin(), c.waiting.end());
    machine.keysAt(machine.clockMs + 100, c.typed);
    EXPECT_EQ(editName(200), c.name);
    EXPECT_TRUE(machine.keys.empty());
    // A host that follows the keys the editor reads, one by one, holds the same name.
    std::string followed;
    for (const std::uint8_t code : c.typed) typeIntoName(followed, code);
    EXPECT_EQ(followed, c.name);
    EXPECT_EQ(drawingSettings().fillPattern, solidFill);
    EXPECT_EQ(drawingSettings().fillColour, 0);
    EXPECT_EQ(drawingSettings().colour, 0);
  }
}

TEST_F(TopTen, EditNameDrawsInTenPixelCellsAndErasesWithWhite) {
  testing::fillScreen(machine, background);
  machine.keysAt(machine.clockMs + 100, {'A', 'B', 'C', 8, 'D', 'E', 'F', 'G', 'H', 'I', 13});
  EXPECT_EQ(editName(200), "ABDEFGH");
  const Screen& s = machine.screen;
  const std::string shown = "ABDEFGH";
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(glyphAt(s, 231 + 10 * i, 200, static_cast<std::uint8_t>(shown[i]), 0));
  }
  // The eighth cell got only the cursor and its wipe: white, nothing drawn in it.
  EXPECT_EQ(pixelsOf(s, 301, 200, 311, 210, 15), 11 * 11);
  EXPECT_EQ(s.at(301, 211), background);
  EXPECT_EQ(s.at(312, 205), background);
}

TEST_F(TopTen, BackspaceErasesACellOfElevenBySixteenPixels) {
  testing::fillScreen(machine, background);
  machine.keysAt(machine.clockMs + 100, {'M', 'M', 8});
  machine.pollLimit = 100'000;
  EXPECT_THROW(editName(200), testing::PollLimitReached);  // stopped while the cursor blinks
  const Screen& s = machine.screen;
  EXPECT_TRUE(glyphAt(s, 231, 200, 'M', 0));
  // The erased cell is white but for the cursor blinking in its middle column.
  EXPECT_EQ(pixelsOf(s, 241, 200, 245, 215, 15), 5 * 16);
  EXPECT_EQ(pixelsOf(s, 247, 200, 251, 215, 15), 5 * 16);
  EXPECT_EQ(s.at(241, 216), background);
  EXPECT_EQ(s.at(252, 215), background);
}

// The time the program waits of its own accord, apart from what its questions cost the host.
class PacedHost : public FakeHost {
 public:
  long long waited = 0;
  void delay(int milliseconds) override {
    waited += milliseconds;
    FakeHost::delay(milliseconds);
  }
};

TEST_F(TopTen, BlinkCursorDrawsItsLineInTwentyOneStepsUntilAKey) {
  PacedHost paced;  // attached in the fixture's machine's place
  testing::fillScreen(paced, 3);
  SetFillStyle(solidFill, 15);
  // Every change of the cursor's column, with the time waited by then.
  struct Change {
    int y;
    std::uint8_t colour;
    long long waited;
  };
  std::vector<Change> changes;
  std::array<std::uint8_t, 11> column{};
  column.fill(3);
  bool keyGiven = false;
  paced.onPoll = [&](FakeHost& h) {
    for (int dy = 0; dy <= 10; ++dy) {
      if (h.screen.at(305, 200 + dy) != column[dy]) {
        column[dy] = h.screen.at(305, 200 + dy);
        changes.push_back({200 + dy, column[dy], paced.waited});
      }
    }
    // A key once the line has gone down white, down grey and four steps into its next round.
    if (changes.size() == 25 && !keyGiven) {
      h.keys.push_back('x');
      keyGiven = true;
    }
  };
  blinkCursor(300, 200);
  std::vector<std::pair<int, std::uint8_t>> expected;
  for (int s = 1; s <= 10; ++s) expected.push_back({200 + s, 15});
  for (int s = 11; s <= 21; ++s) expected.push_back({200 + s - 11, 8});
  for (int s = 1; s <= 4; ++s) expected.push_back({200 + s, 15});
  ASSERT_EQ(changes.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(changes[i].y, expected[i].first) << "step " << i + 1;
    EXPECT_EQ(changes[i].colour, expected[i].second) << "step " << i + 1;
    // One pause at the cursor's pace between steps.
    if (i > 0) {
      EXPECT_EQ(changes[i].waited - changes[i - 1].waited, cursorStepMilliseconds)
          << "step " << i + 1;
    }
  }
  const Screen& s = paced.screen;
  EXPECT_EQ(pixelsOf(s, 300, 200, 310, 210, 15), 11 * 11);
  EXPECT_EQ(s.at(311, 200), 3);
  EXPECT_EQ(s.at(300, 211), 3);
  EXPECT_EQ(paced.keys.size(), 1u);  // the key is left for the editor
}

}  // namespace
}  // namespace zomp
