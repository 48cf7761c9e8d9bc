#pragma once
// The time of day as the hosts write it for people: "12:59:45.00".
#include <string>

namespace zomp::common {

// Milliseconds since midnight (taken round the day) as HH:MM:SS.hh.
std::string clockText(long long milliseconds);

}  // namespace zomp::common
