#pragma once
// The time of day and the pause.
#include <cstdint>

namespace zomp {

void timeOfDay(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
               std::uint16_t& hundredth);
void delayMs(int milliseconds);

}  // namespace zomp
