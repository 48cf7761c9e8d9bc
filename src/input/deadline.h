#pragma once
// Deadlines on the clock: a minute, second and hundredth within the hour. Timers arm one
// from the clock and then move it on from its old value, so their pace does not drift.
#include <cstdint>

#include "frame/clock.h"

namespace zomp {

struct Deadline {
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t hundredth = 0;
};

void readClock(Deadline& deadline);
// Moves the deadline later; each amount is below 60 seconds and below 100 hundredths.
void advanceDeadline(std::uint16_t addSeconds, std::uint16_t addHundredths, Deadline& deadline);

namespace deadlines {

inline constexpr int hour = 60 * 60 * 100;

// Its place within the hour, in hundredths.
constexpr int withinHour(const Deadline& d) {
  return (d.minute * 60 + d.second) * 100 + d.hundredth;
}

// The rule on places within the hour.
constexpr bool reached(int clock, int deadline) {
  int distance = clock - deadline;
  if (distance < 0) distance += hour;
  // Both within the hour, as readClock and advanceDeadline keep them, need no more.
  if (static_cast<unsigned>(distance) >= static_cast<unsigned>(hour)) {
    distance = (clock - deadline) % hour;
    if (distance < 0) distance += hour;
  }
  return distance < hour / 2;
}

}  // namespace deadlines

// Asked at almost every pass of the game loop: the clock is read as one number and compared
// with the deadline, with no parts made of either.
inline bool deadlinePassed(const Deadline& deadline) {
  const auto clock = static_cast<unsigned>(hundredthsOfDay()) % deadlines::hour;
  return deadlines::reached(static_cast<int>(clock), deadlines::withinHour(deadline));
}

// The rule behind deadlinePassed, for a clock reading given as a deadline: the distance
// from the deadline to the clock is taken within the hour, so a deadline up to half an hour
// behind the clock has passed and one ahead of it has not, across minute 59 into minute 0.
inline bool deadlineReached(const Deadline& clock, const Deadline& deadline) {
  return deadlines::reached(deadlines::withinHour(clock), deadlines::withinHour(deadline));
}

}  // namespace zomp
