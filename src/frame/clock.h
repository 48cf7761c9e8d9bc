#pragma once
// The time of day and the pause.
#include <cstdint>

#include "frame/host.h"

namespace zomp {

inline constexpr int dayInHundredths = 24 * 60 * 60 * 100;
inline constexpr long long dayInMilliseconds = 24LL * 60 * 60 * 1000;

int hundredthsRoundTheDay(int hundredths);

// The time of day as one number: hundredths since midnight, 0 to dayInHundredths - 1, as the
// host tells it (a value out of the day is taken round it).
inline int hundredthsOfDay() {
  const int now = host().hundredthsSinceMidnight();
  return now >= 0 && now < dayInHundredths ? now : hundredthsRoundTheDay(now);
}
// The same, in its parts.
void timeOfDay(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
               std::uint16_t& hundredth);
void delayMs(int milliseconds);

}  // namespace zomp
