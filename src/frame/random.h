#pragma once
// The random generator: seeded once from the clock, uniform draws without modulo bias.
#include <cstdint>

namespace zomp {

void seedRandom();
void seedRandomWith(std::uint32_t seed);
int randomBelow(int n);  // uniform in 0 .. n - 1; 0 when n <= 1

}  // namespace zomp
