#pragma once
// Deadlines on the clock: a minute, second and hundredth within the hour. Timers arm one
// from the clock and then move it on from its old value, so their pace does not drift.
#include <cstdint>

namespace zomp {

struct Deadline {
  std::uint16_t minute = 0;
  std::uint16_t second = 0;
  std::uint16_t hundredth = 0;
};

void readClock(Deadline& deadline);
// Moves the deadline later; each amount is below 60 seconds and below 100 hundredths.
void advanceDeadline(std::uint16_t addSeconds, std::uint16_t addHundredths, Deadline& deadline);
bool deadlinePassed(const Deadline& deadline);

// The rule behind deadlinePassed, for a clock reading given as a deadline: the distance
// from the deadline to the clock is taken within the hour, so a deadline up to half an hour
// behind the clock has passed and one ahead of it has not, across minute 59 into minute 0.
bool deadlineReached(const Deadline& clock, const Deadline& deadline);

}  // namespace zomp
