/*
 * Converts a count of milliseconds to a fixed-width time of day and back. Writing cuts off what is
 * below a hundredth, so a time read back may be up to 9 ms earlier.
 */
#include "host/common/clock_text.h"

#include <cstdio>

#include "frame/clock.h"

namespace zomp::common {

std::string clockText(long long milliseconds) {
  const long long t = milliseconds % dayInMilliseconds;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%02lld", t / 3600000, t / 60000 % 60,
                t / 1000 % 60, t / 10 % 100);
  return text;
}

std::optional<long long> clockFromText(std::string_view text, bool withHundredths) {
  // The fields, their separators before them, and their largest values.
  constexpr char separators[] = {'\0', ':', ':', '.'};
  constexpr int largest[] = {23, 59, 59, 99};
  const std::size_t fields = withHundredths ? 4 : 3;
  // Three characters a field, less the separator the first one lacks: 11 with hundredths, 8
  // without. The indexing below relies on this length.
  if (text.size() != 3 * fields - 1) return std::nullopt;
  int value[4] = {};
  for (std::size_t f = 0; f < fields; ++f) {
    const std::size_t at = 3 * f;
    if (f > 0 && text[at - 1] != separators[f]) return std::nullopt;
    const char high = text[at], low = text[at + 1];
    if (high < '0' || high > '9' || low < '0' || low > '9') return std::nullopt;
    value[f] = (high - '0') * 10 + (low - '0');
    if (value[f] > largest[f]) return std::nullopt;
  }
  // 12:59:45.00 gives ((12 * 60 + 59) * 60 + 45) * 1000 = 46785000.
  return ((value[0] * 60LL + value[1]) * 60 + value[2]) * 1000 + value[3] * 10;
}

}  // namespace zomp::common
