/*
 * Takes the host's time apart by division, brings counts outside the day back into it, and passes
 * only positive pauses on.
 */
#include "frame/clock.h"

namespace zomp {

int hundredthsRoundTheDay(int hundredths) {
  // The first remainder can be negative: -1 stays -1, and adding a day gives 8639999.
  return (hundredths % dayInHundredths + dayInHundredths) % dayInHundredths;
}

void timeOfDay(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
               std::uint16_t& hundredth) {
  const int now = hundredthsOfDay();
  hour = static_cast<std::uint16_t>(now / 360000);
  minute = static_cast<std::uint16_t>(now / 6000 % 60);
  second = static_cast<std::uint16_t>(now / 100 % 60);
  hundredth = static_cast<std::uint16_t>(now % 100);
}

void delayMs(int milliseconds) {
  if (milliseconds > 0) host().delay(milliseconds);
}

}  // namespace zomp
