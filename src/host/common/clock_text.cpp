#include "host/common/clock_text.h"

#include <cstdio>

namespace zomp::common {
namespace {
constexpr long long dayMilliseconds = 24LL * 60 * 60 * 1000;
}  // namespace

std::string clockText(long long milliseconds) {
  const long long t = milliseconds % dayMilliseconds;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%02lld", t / 3600000, t / 60000 % 60,
                t / 1000 % 60, t / 10 % 100);
  return text;
}

}  // namespace zomp::common
