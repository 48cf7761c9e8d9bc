#include "input/deadline.h"

#include <gtest/gtest.h>

#include "support/fake_host.h"

namespace zomp {
namespace {

struct Advance {
  Deadline from;
  int seconds, hundredths;
  Deadline to;
};

// Largest case: 59:59.99 plus 59.99 s gives 198 hundredths, so 98 and carry 1; 119 seconds, so 59
// and carry 1; minute 60 becomes 0.
TEST(Deadline, AdvanceCarriesOncePerField) {
  const auto at = Deadline::at;
  const Advance cases[] = {
      {at(12, 59, 80), 0, 50, at(13, 0, 30)},  {at(7, 58, 0), 4, 0, at(8, 2, 0)},
      {at(7, 59, 95), 0, 10, at(8, 0, 5)},     {at(59, 59, 95), 0, 10, at(0, 0, 5)},
      {at(3, 4, 5), 0, 0, at(3, 4, 5)},        {at(10, 20, 99), 3, 7, at(10, 24, 6)},
      {at(59, 59, 99), 59, 99, at(0, 59, 98)},
  };
  for (const auto& c : cases) {
    // A copy, because advanceDeadline changes its argument in place.
    Deadline d = c.from;
    advanceDeadline(static_cast<std::uint16_t>(c.seconds), static_cast<std::uint16_t>(c.hundredths),
                    d);
    EXPECT_EQ(d.minute(), c.to.minute());
    EXPECT_EQ(d.second(), c.to.second());
    EXPECT_EQ(d.hundredth(), c.to.hundredth());
  }
}

TEST(Deadline, ReachedWithinTheHourAndAcrossIt) {
  testing::FakeHost machine;
  // Whether the deadline has passed with the clock at a minute, second and hundredth of the
  // hour (any hour: the rule looks at the place within it).
  const auto passedAt = [&](Deadline clock, Deadline deadline) {
    machine.setClock(13, clock.minute(), clock.second(), clock.hundredth());
    return deadlinePassed(deadline);
  };
  const Deadline deadline = Deadline::at(10, 4, 99);
  EXPECT_FALSE(passedAt(Deadline::at(10, 4, 98), deadline));
  EXPECT_TRUE(passedAt(Deadline::at(10, 4, 99), deadline));
  EXPECT_TRUE(passedAt(Deadline::at(10, 5, 0), deadline));
  EXPECT_TRUE(passedAt(Deadline::at(11, 0, 0), deadline));
  // A deadline set at minute 59 that falls into minute 0 is ahead, then due.
  EXPECT_FALSE(passedAt(Deadline::at(59, 59, 90), Deadline::at(0, 0, 5)));
  EXPECT_TRUE(passedAt(Deadline::at(0, 0, 5), Deadline::at(0, 0, 5)));
  // An overdue deadline of minute 59 has passed once the clock shows minute 0.
  EXPECT_TRUE(passedAt(Deadline::at(0, 0, 20), Deadline::at(59, 59, 95)));
  // Half an hour apart is the border between behind and ahead.
  EXPECT_TRUE(passedAt(Deadline::at(29, 59, 99), Deadline::at(0, 0, 0)));
  EXPECT_FALSE(passedAt(Deadline::at(30, 0, 0), Deadline::at(0, 0, 0)));
}

TEST(Deadline, ArmedFromTheClockIsDueAtTheNextQuestion) {
  testing::FakeHost machine;
  machine.setClock(12, 59, 59, 95);
  Deadline d;
  readClock(d);
  EXPECT_EQ(d.minute(), 59);
  EXPECT_EQ(d.hundredth(), 95);
  // Equal times count as passed, so a deadline just read from the clock is due at once.
  EXPECT_TRUE(deadlinePassed(d));
  advanceDeadline(0, 10, d);
  EXPECT_FALSE(deadlinePassed(d));
  // 100 ms are the 10 hundredths added above, so the clock lands exactly on 0:00.05, across the
  // hour.
  machine.clockMs += 100;
  EXPECT_TRUE(deadlinePassed(d));
}

struct ClockCase {
  const char* what;
  long long clockMs;  // as the host tells it, in or out of the day
  Deadline deadline;
  bool passed;
};

// The clock is cut down to hundredths: 123,456 ms is 2:03.45, and the whole days before it drop
// out. A negative clock counts back from the hour, so -10 ms is 59:59.99.
TEST(Deadline, PassedOnTheClockInAndOutOfTheDay) {
  const auto at = Deadline::at;
  const ClockCase cases[] = {
      {"midnight, a deadline at it", 0, at(0, 0, 0), true},
      {"midnight, a deadline just ahead", 0, at(0, 0, 5), false},
      {"the hour's last hundredth", 3'599'990, at(59, 59, 99), true},
      {"the next hour's start is ahead of it", 3'599'990, at(0, 0, 0), false},
      {"a clock before midnight, as a host may tell it", -10, at(59, 59, 99), true},
      {"the same clock, the next hour ahead", -10, at(0, 0, 0), false},
      {"the next day, half an hour on: the border", 86'400'000 + 1'800'000, at(0, 0, 0), false},
      {"the next day, just short of the border", 86'400'000 + 1'800'000, at(0, 0, 1), true},
      {"400 days on, at the deadline", 3'600'000LL * 24 * 400 + 123'456, at(2, 3, 45), true},
      {"400 days on, just before it", 3'600'000LL * 24 * 400 + 123'456, at(2, 3, 46), false},
  };
  testing::FakeHost machine;
  for (const ClockCase& c : cases) {
    machine.clockMs = c.clockMs;
    EXPECT_EQ(deadlinePassed(c.deadline), c.passed) << c.what;
  }
}

}  // namespace
}  // namespace zomp
