#pragma once
// The colours of the game's rules: each column, its wheel and its balls share a hue.
#include <array>
#include <cstdint>

namespace zomp::art {

struct Hue {
  std::uint8_t dark, light, glint;
};

// Ball colours 1, 2 and 3 (columns 0, 1 and 2): blue, green, red.
inline constexpr std::array<Hue, 3> columnHues = {{{1, 9, 11}, {2, 10, 15}, {4, 12, 14}}};

// The joker, which every wheel takes: white with a magenta star.
inline constexpr Hue jokerHue{7, 15, 13};

}  // namespace zomp::art
