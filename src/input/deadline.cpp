/*
 * Takes deadlines from the clock and moves them on, wrapping at the hour.
 */
#include "input/deadline.h"

namespace zomp {

void readClock(Deadline& deadline) {
  deadline.withinHour = deadlines::clockWithinHour();
}

void advanceDeadline(std::uint16_t addSeconds, std::uint16_t addHundredths, Deadline& deadline) {
  // From 59:59.50 (359950), one second more gives 360050, which wraps to 50, or 0:00.50.
  deadline.withinHour = (deadline.withinHour + addSeconds * 100 + addHundredths) % deadlines::hour;
}

}  // namespace zomp
