/*
 * Splits a time of day by whole division, cutting off anything below a hundredth: 46785009 ms
 * gives 12:59:45.00.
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

}  // namespace zomp::common
