#include "input/deadline.h"

#include "frame/clock.h"

namespace zomp {
namespace {

constexpr int hourInHundredths = 60 * 60 * 100;

int withinHour(const Deadline& d) {
  return (d.minute * 60 + d.second) * 100 + d.hundredth;
}

}  // namespace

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

bool deadlineReached(const Deadline& clock, const Deadline& deadline) {
  int distance = (withinHour(clock) - withinHour(deadline)) % hourInHundredths;
  if (distance < 0) distance += hourInHundredths;
  return distance < hourInHundredths / 2;
}

bool deadlinePassed(const Deadline& deadline) {
  Deadline clock;
  readClock(clock);
  return deadlineReached(clock, deadline);
}

}  // namespace zomp
