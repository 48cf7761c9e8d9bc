#include "frame/clock.h"

#include "frame/host.h"

namespace zomp {

void timeOfDay(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
               std::uint16_t& hundredth) {
  constexpr int day = 24 * 60 * 60 * 100;
  const int now = ((host().hundredthsSinceMidnight() % day) + day) % day;
  hour = static_cast<std::uint16_t>(now / 360000);
  minute = static_cast<std::uint16_t>(now / 6000 % 60);
  second = static_cast<std::uint16_t>(now / 100 % 60);
  hundredth = static_cast<std::uint16_t>(now % 100);
}

void delayMs(int milliseconds) {
  if (milliseconds > 0) host().delay(milliseconds);
}

}  // namespace zomp
