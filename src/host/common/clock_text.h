#pragma once
// The time of day as the hosts write it for people, "12:59:45.00", and as they read it back.
#include <optional>
#include <string>
#include <string_view>

namespace zomp::common {

// Milliseconds since midnight (taken round the day) as HH:MM:SS.hh.
std::string clockText(long long milliseconds);

// A time of day written HH:MM:SS.hh, as clockText writes it, or HH:MM:SS when not
// `withHundredths`, each field two digits: milliseconds since midnight. Nothing for any
// other text, or for a field past 23, 59, 59 or 99.
std::optional<long long> clockFromText(std::string_view text, bool withHundredths);

}  // namespace zomp::common
