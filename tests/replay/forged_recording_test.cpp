// Recordings forged to make a replay do more than play: answers that no mouse driver gives,
// whose pointer would be drawn off the screen, and pace marks and question counts that would
// keep a replay busy for minutes. The reader refuses each, naming the line; whatever reaches
// the drawing, it keeps to the screen's pixels; and no host answers what the reader refuses.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "frame/host.h"
#include "gzip_pieces.h"
#include "host/common/arrow_cursor.h"
#include "host/common/output_rect.h"
#include "host/common/press_latch.h"
#include "host/common/screen_changes.h"
#include "host/replay/recording.h"
#include "reader_error.h"
#include "support/fake_host.h"

namespace zomp::replay {
namespace {

const std::string head =
    "zomp-replay 1 1.1.0\nclock 12:00:00.00\npictures 0000000000000000\ntable none\nfrom 1\n";

// A recording of these event lines (the first is line 7), ending at the last one's question.
std::string withEvents(const std::vector<std::string>& lines, std::uint64_t questions) {
  std::string text = head + "events " + std::to_string(lines.size()) + "\n";
  for (const std::string& line : lines) text += line + "\n";
  return text + "end " + std::to_string(questions) + " asked score 0 level 1 screen " +
         std::string(16, '0') + "\n";
}

// `count` copies of `line` (one question each apart as it says), compressed, never held whole.
std::string gzippedEvents(const std::string& line, std::size_t count, std::uint64_t questions) {
  GzipPieces packed;
  packed.add(head + "events " + std::to_string(count) + "\n");
  std::string block;
  for (int i = 0; i < 65536; ++i) block += line;
  for (std::size_t done = 0; done < count; done += 65536) {
    packed.add(std::string_view(block).substr(
        0, std::min<std::size_t>(count - done, 65536) * line.size()));
  }
  return packed.finish("end " + std::to_string(questions) +
                       " asked score 0 level 1 screen 0000000000000000\n");
}

void expectRefused(const std::string& bytes, const std::string& error) {
  const std::string got = errorOf(bytes);
  EXPECT_NE(got.find(error), std::string::npos) << "wanted: " << error << "\ngot: " << got;
}

// A picture of the screen with guard bytes on both sides, to see that nothing writes past it.
struct GuardedScreen {
  static constexpr std::size_t guard = 4096;
  std::vector<std::uint8_t> bytes =
      std::vector<std::uint8_t>(2 * guard + std::size_t(screenWidth) * screenHeight, 0xAA);
  std::uint8_t* pixels() { return bytes.data() + guard; }
  bool guardsHold() const {
    for (std::size_t i = 0; i < guard; ++i) {
      if (bytes[i] != 0xAA || bytes[bytes.size() - 1 - i] != 0xAA) return false;
    }
    return true;
  }
};

bool onTheScreen(const common::PixelRect& r) {
  return r.empty() || (r.left >= 0 && r.top >= 0 && r.right <= screenWidth &&
                       r.bottom <= screenHeight && r.left < r.right && r.top < r.bottom);
}

TEST(ForgedRecording, AnAnswerNoMouseDriverGivesIsRefusedAndItsDrawingKeepsToTheScreen) {
  const struct {
    long long buttons, x, y;
    const char* error;
  } cases[] = {
      {0, -32768, -32768, "line 7: '-32768' is no mouse x on the screen (0 to 639)"},
      {0, -3, 0, "line 7: '-3' is no mouse x on the screen"},
      {0, -1, 240, "line 7: '-1' is no mouse x on the screen"},
      {0, 640, 240, "line 7: '640' is no mouse x on the screen"},
      {0, 32767, 32767, "line 7: '32767' is no mouse x on the screen"},
      {0, INT_MAX, 0, "line 7: '2147483647' is no mouse x on the screen"},
      {0, INT_MIN, 0, "line 7: '-2147483648' is no mouse x on the screen"},
      {0, 100, -1, "line 7: '-1' is no mouse y on the screen (0 to 479)"},
      {0, 320, 480, "line 7: '480' is no mouse y on the screen"},
      {0, 0, -32768, "line 7: '-32768' is no mouse y on the screen"},
      {0, 639, 32767, "line 7: '32767' is no mouse y on the screen"},
      {0, 639, INT_MAX, "line 7: '2147483647' is no mouse y on the screen"},
      {8, 320, 240, "line 7: '8' is no button mask (0 to 7)"},
      {-1, 320, 240, "line 7: '-1' is no button mask"},
      {255, 320, 240, "line 7: '255' is no button mask"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    expectRefused(withEvents({"1m" + std::to_string(c.buttons) + "," + std::to_string(c.x) + "," +
                              std::to_string(c.y)},
                             1),
                  c.error);
    // Should such a point reach the window all the same, its arrow and the areas around it
    // are drawn on the screen's pixels only.
    const common::ScreenPoint tip{static_cast<int>(c.x), static_cast<int>(c.y)};
    const common::PixelRect arrow = common::arrowArea(tip);
    EXPECT_TRUE(onTheScreen(arrow));
    GuardedScreen shown, from;
    common::drawArrow(shown.pixels(), tip);
    const common::PixelRect near{tip.x, tip.y, tip.x + (tip.x < INT_MAX - 20 ? 20 : 0),
                                 tip.y + (tip.y < INT_MAX - 20 ? 20 : 0)};
    EXPECT_TRUE(onTheScreen(common::onScreen(near)));
    common::copyArea(from.pixels(), shown.pixels(), near);
    common::copyArea(from.pixels(), shown.pixels(), {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
    EXPECT_TRUE(shown.guardsHold() && from.guardsHold());
  }
  // The screen's edges are the pointer's, and read as they are.
  for (const auto& [x, y] : {std::array{0, 0}, std::array{639, 479}, std::array{639, 0}}) {
    const std::string text = withEvents({"1m7," + std::to_string(x) + "," + std::to_string(y)}, 1);
    ASSERT_EQ(errorOf(text), "no error");
    GuardedScreen shown;
    common::drawArrow(shown.pixels(), {x, y});
    EXPECT_EQ(shown.pixels()[std::size_t(y) * screenWidth + x], 0) << "the tip is drawn";
    EXPECT_TRUE(shown.guardsHold());
  }
}

// What a replay may cost follows what the recorder writes: a pace mark for a move of the
// clock by paceStep or more, at a question of its own, and no more questions between the
// marks of the clock than the busiest host asks, ten times over.
TEST(ForgedRecording, APaceMarkOrAQuestionCountNoRecorderWritesIsRefused) {
  const struct {
    std::vector<std::string> lines;
    std::uint64_t questions;
    const char* error;
  } cases[] = {
      {{"1p0"}, 1, "line 7: a pace mark of 0 hundredths, which no recorder writes"},
      {{"1p4"}, 1, "line 7: a pace mark of 4 hundredths"},
      {{"1p-4"}, 1, "line 7: a pace mark of -4 hundredths"},
      {{"1p5", "3p5", "1p0"}, 5, "line 9: a pace mark of 0 hundredths"},
      {{"1m0,1,1", "0p5"}, 1, "line 8: two events at one question"},
      {{"1p5", "0t1"}, 1, "line 8: two events at one question"},
      {{"1p5", "0p5"}, 1, "line 8: two events at one question"},
      {{"1w1", "0w0"}, 1, "line 8: two events at one question"},
      // The room kept for a screen drawn row by row goes once; after it, a mark's worth.
      {{"65536t1", std::to_string(maxQuestionsPerMark + 1) + "t1"},
       65536 + maxQuestionsPerMark + 1,
       "line 8: 545 questions pass since the event before, more than the marks of the clock "
       "before make room for (544"},
      {{"65536p5", "65536p5"}, 131072, "line 8: 65536 questions pass"},
      {{"65536t1", "1t1"}, 65536 + 1 + 545, "line 9: 545 questions pass after the last event"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    expectRefused(withEvents(c.lines, c.questions), c.error);
  }
  // What the recorder does write reads: a mark and the answer at its question, marks either
  // way, and the room of the marks used to the last question.
  for (const auto& lines : {std::vector<std::string>{"1p5", "0m1,2,3", "544p-5", "0k27", "544t0"},
                            std::vector<std::string>{"65536t1", "544t1", "544p5", "0w1"}}) {
    std::uint64_t questions = 0;
    for (const std::string& line : lines) questions += std::stoull(line);
    EXPECT_EQ(errorOf(withEvents(lines, questions)), "no error") << lines.front();
  }
}

TEST(ForgedRecording, ASmallFileOfManyMarksIsRefusedBeforeItCostsMinutes) {
  {
    SCOPED_TRACE("8.4 million pace marks that do not move the clock, 65,536 questions apart");
    const std::size_t count = 8'400'000;
    const std::string file = gzippedEvents("65536p0\n", count, count * 65536);
    EXPECT_LT(file.size(), 128u << 10);
    expectRefused(file, "line 7: a pace mark of 0 hundredths");
  }
  {
    SCOPED_TRACE("as many marks as the text holds, each with all the questions it may bring");
    const std::size_t count = 11'000'000;
    const std::string file = gzippedEvents(std::to_string(maxQuestionsPerMark) + "p5\n", count,
                                           count * maxQuestionsPerMark);
    EXPECT_LT(file.size(), 1u << 20);
    // Refused once the questions pass what any recording holds: far sooner than its end.
    const std::uint64_t line = 7 + maxRecordedQuestions / maxQuestionsPerMark;
    expectRefused(file, "line " + std::to_string(line) + ": question " +
                            std::to_string((line - 6) * maxQuestionsPerMark) +
                            " is past the most a recording holds");
  }
}

// No host answers what the reader refuses: the window and the page take their buttons
// through the latch and their pointer through the output rectangle; the scripted machine
// (and the tests' FakeHost, which it is) keeps its own mouse to the screen.
TEST(ForgedRecording, EveryHostAnswersOnlyWhatTheReaderTakes) {
  common::PressLatch latch;
  for (const int button : {8, 16, -1, 3, 0, INT_MIN}) latch.press(button);
  EXPECT_EQ(latch.query(), 0) << "no such button";
  latch.press(4);
  latch.press(1);
  EXPECT_EQ(latch.query(), 5);
  latch.release(-1);
  EXPECT_EQ(latch.query(), 5);

  const double far = 1e300, nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double x : {-far, -1.0, 0.0, 5000.0, far, nan, inf, -inf}) {
    for (const double y : {-far, -1.0, 0.0, 5000.0, far, nan, inf}) {
      for (const common::Size drawable : {common::Size{640, 480}, common::Size{1920, 1080}}) {
        const common::ScreenPoint p = common::screenPointAt(x, y, drawable, drawable);
        EXPECT_TRUE(p.x >= 0 && p.x < screenWidth && p.y >= 0 && p.y < screenHeight)
            << x << ", " << y;
      }
    }
  }

  testing::FakeHost machine;
  for (const MouseState& set : {MouseState{8, -32768, -32768}, MouseState{-1, 32767, 32767},
                                MouseState{255, INT_MIN, INT_MAX}}) {
    machine.mouse = set;
    const MouseState read = machine.readMouse();
    EXPECT_TRUE(read.buttons >= 0 && read.buttons <= 7) << read.buttons;
    EXPECT_TRUE(read.x >= 0 && read.x < screenWidth && read.y >= 0 && read.y < screenHeight);
  }
}

}  // namespace
}  // namespace zomp::replay
