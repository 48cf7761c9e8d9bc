#include "input/deadline.h"

namespace zomp {

void readClock(Deadline& deadline) {
  std::uint16_t hour;
  timeOfDay(hour, deadline.minute, deadline.second, deadline.hundredth);
}

void advanceDeadline(std::uint16_t addSeconds, std::uint16_t addHundredths, Deadline& deadline) {
  deadline.hundredth = static_cast<std::uint16_t>(deadline.hundredth + addHundredths);
  deadline.second = static_cast<std::uint16_t>(deadline.second + addSeconds);
  if (deadline.hundredth >= 100) {
    deadline.hundredth = static_cast<std::uint16_t>(deadline.hundredth - 100);
    ++deadline.second;
  }
  if (deadline.second >= 60) {
    deadline.second = static_cast<std::uint16_t>(deadline.second - 60);
    ++deadline.minute;
    if (deadline.minute >= 60) deadline.minute = static_cast<std::uint16_t>(deadline.minute - 60);
  }
}

}  // namespace zomp
