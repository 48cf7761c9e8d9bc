#pragma once
// The keyboard service: byte codes in code page 866; an extended key gives 0, then its
// scan code on the next read.
#include <cstdint>

namespace zomp {

bool keyAvailable();
std::uint8_t readKey();  // waits for a key

}  // namespace zomp
