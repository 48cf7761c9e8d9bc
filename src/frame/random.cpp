#include "frame/random.h"

#include <random>

#include "frame/clock.h"

namespace zomp {
namespace {
std::mt19937 generator;  // its sequence is fixed by the standard, so runs repeat exactly
}

void seedRandomWith(std::uint32_t seed) {
  generator.seed(seed);
}

void seedRandom() {
  std::uint16_t hour, minute, second, hundredth;
  timeOfDay(hour, minute, second, hundredth);
  seedRandomWith(((hour * 60u + minute) * 60u + second) * 100u + hundredth);
}

int randomBelow(int n) {
  if (n <= 1) return 0;
  // Draws above the largest multiple of n are thrown back, so every value is equally likely.
  const std::uint64_t range = std::uint64_t{generator.max()} + 1;
  const std::uint64_t limit = range - range % static_cast<std::uint64_t>(n);
  std::uint64_t draw;
  do {
    draw = generator();
  } while (draw >= limit);
  return static_cast<int>(draw % static_cast<std::uint64_t>(n));
}

}  // namespace zomp
