// The time of day as the hosts write it and read it back: a recording's start clock and the
// scripted machine's --clock.
#include "host/common/clock_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace zomp::common {
namespace {

TEST(ClockText, ReadsBackWhatItWritesAroundTheDay) {
  for (const long long ms : {0LL, 10LL, 59'990LL, 3'599'990LL, 45'296'780LL, 86'399'990LL}) {
    SCOPED_TRACE(ms);
    EXPECT_EQ(clockFromText(clockText(ms), true), ms);
  }
  EXPECT_EQ(clockText(86'400'000LL + 1'000), "00:00:01.00");  // round the day
}

TEST(ClockText, ReadsOnlyTwoDigitFieldsOfATimeOfDay) {
  const struct {
    std::string_view text;
    bool withHundredths;
    std::optional<long long> ms;
  } cases[] = {
      {"12:59:45.50", true, 46'785'500},    {"23:59:59.99", true, 86'399'990},
      {"12:59:45", false, 46'785'000},      {"00:00:00", false, 0},
      {"12:59:45", true, std::nullopt},      // hundredths wanted
      {"12:59:45.50", false, std::nullopt},  // none wanted
      {"24:00:00.00", true, std::nullopt},  {"12:60:00", false, std::nullopt},
      {"12:00:60", false, std::nullopt},    {"12:00", false, std::nullopt},
      {"7:05:09", false, std::nullopt},     {" 7:05:09", false, std::nullopt},
      {"+7:05:09", false, std::nullopt},    {"07-05-09", false, std::nullopt},
      {"07:05:09:00", true, std::nullopt},  {"07:05:0x", false, std::nullopt},
      {"noon", false, std::nullopt},        {"", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(clockFromText(c.text, c.withHundredths), c.ms);
  }
}

}  // namespace
}  // namespace zomp::common
