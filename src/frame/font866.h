#pragma once
// The 8 x 8 text font in code page 866 order: eight rows per glyph, top row first,
// bit 7 the leftmost pixel.
#include <array>
#include <cstdint>

namespace zomp {

using Glyph = std::array<std::uint8_t, 8>;
extern const std::array<Glyph, 256> font866;

}  // namespace zomp
