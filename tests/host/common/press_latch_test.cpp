/*
 * Plays short scripts of presses, releases, focus losses and queries against a PressLatch and
 * compares the answers. An answer is the sum of the buttons down, and a press stays in it for two
 * queries even if its release comes first. A second test follows pressOwed through the same two
 * queries.
 */
#include "host/common/press_latch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zomp::common {
namespace {

// Steps: "p1" press button 1, "r2" release button 2, "f" focus lost, "q" a query whose
// answer is recorded.
std::vector<int> run(const std::vector<std::string>& steps) {
  PressLatch latch;
  std::vector<int> answers;
  for (const std::string& step : steps) {
    if (step == "q") {
      answers.push_back(latch.query());
    } else if (step == "f") {
      latch.releaseAll();
    } else {
      // The digit is the button's own value in the answer, so "p1" and "p2" together are answered
      // with 3.
      const int button = step[1] - '0';
      step[0] == 'p' ? latch.press(button) : latch.release(button);
    }
  }
  return answers;
}

TEST(PressLatch, APressIsSeenByTheButtonQueryAndThePositionReadBeforeItsRelease) {
  const struct {
    const char* what;
    std::vector<std::string> steps;
    // One answer per "q", in order. For "p2", "q", "r2", "q", "q" the second query still gives 2,
    // as the press has been seen only once, and the third gives 0.
    std::vector<int> answers;
  } cases[] = {
      {"nothing held", {"q", "q"}, {0, 0}},
      {"held, then released after two queries", {"p1", "q", "q", "r1", "q"}, {1, 1, 0}},
      {"pressed and released together", {"p1", "r1", "q", "q", "q"}, {1, 1, 0}},
      {"released after one query", {"p2", "q", "r2", "q", "q"}, {2, 2, 0}},
      {"right click together with a held left",
       {"p1", "q", "q", "p2", "r2", "q", "q", "q"},
       {1, 1, 3, 3, 1}},
      {"both together", {"p1", "p2", "r1", "r2", "q", "q", "q"}, {3, 3, 0}},
      {"middle button", {"p4", "r4", "q", "q", "q"}, {4, 4, 0}},
      {"a release of a button never pressed", {"r1", "q"}, {0}},
      {"pressed again before the first was seen", {"p1", "r1", "p1", "q", "q", "q"}, {1, 1, 1}},
      {"focus lost while held", {"p1", "q", "q", "f", "q"}, {1, 1, 0}},
      {"focus lost right after a press", {"p1", "f", "q", "q", "q"}, {1, 1, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.steps), c.answers) << c.what;
}

TEST(PressLatch, APressIsOwedUntilBothQueriesHaveSeenIt) {
  PressLatch latch;
  EXPECT_FALSE(latch.pressOwed()) << "nothing pressed";
  latch.press(1);
  latch.release(1);
  EXPECT_TRUE(latch.pressOwed()) << "a quick click";
  latch.query();
  EXPECT_TRUE(latch.pressOwed()) << "seen by the button query only";
  latch.query();
  EXPECT_FALSE(latch.pressOwed()) << "seen by both";
  // Button 2 is not released here, so the last check shows that holding a button alone does not
  // keep a press owed.
  latch.press(2);
  latch.query();
  latch.query();
  EXPECT_FALSE(latch.pressOwed()) << "held on after both have seen it";
}

}  // namespace
}  // namespace zomp::common
