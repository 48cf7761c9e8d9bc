#pragma once
// Deadlines on the clock: a minute, second and hundredth within the hour, kept as one number
// of hundredths. Timers arm one from the clock and then move it on from its old value, so
// their pace does not drift.
#include <cstdint>

#include "frame/clock.h"

namespace zomp {

namespace deadlines {
inline constexpr int hour = 60 * 60 * 100;
}  // namespace deadlines

struct Deadline {
  int withinHour = 0;  // hundredths since the hour began: 0 to deadlines::hour - 1

  static constexpr Deadline at(int minute, int second, int hundredth) {
    return {(minute * 60 + second) * 100 + hundredth};
  }
  constexpr int minute() const { return withinHour / 6000; }
  constexpr int second() const { return withinHour / 100 % 60; }
  constexpr int hundredth() const { return withinHour % 100; }
};

void readClock(Deadline& deadline);
// Moves the deadline later; each amount is below 60 seconds and below 100 hundredths.
void advanceDeadline(std::uint16_t addSeconds, std::uint16_t addHundredths, Deadline& deadline);

namespace deadlines {

// The clock's place within the hour, in hundredths, as a deadline keeps its own.
inline int clockWithinHour() {
  return static_cast<int>(static_cast<unsigned>(hundredthsOfDay()) % hour);
}

// The rule on places within the hour: the distance from the deadline to the clock is taken
// within the hour, so a deadline up to half an hour behind the clock has passed and one ahead
// of it has not, across minute 59 into minute 0.
constexpr bool reached(int clock, int deadline) {
  int distance = clock - deadline;
  if (distance < 0) distance += hour;
  return distance < hour / 2;
}

}  // namespace deadlines

// Asked at almost every pass of the game loop: the clock is read as one number and compared
// with the deadline.
inline bool deadlinePassed(const Deadline& deadline) {
  return deadlines::reached(deadlines::clockWithinHour(), deadline.withinHour);
}

}  // namespace zomp
