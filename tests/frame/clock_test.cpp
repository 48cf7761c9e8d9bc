/*
 * Sets the fake host's millisecond clock by hand and checks how it is split into a time of day,
 * then checks how far a delay moves that same clock.
 */
#include <gtest/gtest.h>

#include "frame/clock.h"
#include "support/fake_host.h"

namespace zomp {
namespace {

TEST(Clock, TimeOfDayAndDelay) {
  testing::FakeHost machine;
  const struct {
    long long ms;
    int hour, minute, second, hundredth;
  } cases[] = {
      {0, 0, 0, 0, 0},
      {((23 * 60LL + 59) * 60 + 59) * 1000 + 999, 23, 59, 59, 99},
      {((12 * 60LL + 34) * 60 + 56) * 1000 + 789, 12, 34, 56, 78},
      {24LL * 3600 * 1000 + 5000, 0, 0, 5, 0},  // past midnight the day starts again
      {-1000, 23, 59, 59, 0},                   // and before it, the day before ends
  };
  for (const auto& c : cases) {
    machine.clockMs = c.ms;
    // 99 is no valid hour, minute or second, so one of these left unwritten shows up.
    std::uint16_t hour = 99, minute = 99, second = 99, hundredth = 99;
    timeOfDay(hour, minute, second, hundredth);
    EXPECT_EQ(hour, c.hour) << c.ms;
    EXPECT_EQ(minute, c.minute) << c.ms;
    EXPECT_EQ(second, c.second) << c.ms;
    EXPECT_EQ(hundredth, c.hundredth) << c.ms;
  }
  machine.clockMs = 1000;
  delayMs(30);
  EXPECT_EQ(machine.clockMs, 1030);
  // Zero and negative delays must not move the clock; plain addition would leave it at 1025.
  delayMs(0);
  delayMs(-5);
  EXPECT_EQ(machine.clockMs, 1030);
}

}  // namespace
}  // namespace zomp
