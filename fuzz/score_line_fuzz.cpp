// The score-line number conversion against a reference written here on its own: leading
// spaces, an optional sign, decimal digits or '$' and hexadecimal digits, nothing after
// them; the value must fit in a signed 32-bit number; the result is its low 16 bits.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "screens/high_score_table.h"

namespace {

int digitValue(char c) {
  const std::string digits = "0123456789abcdef";
  const auto at = digits.find(static_cast<char>(c >= 'A' && c <= 'F' ? c + 32 : c));
  return at == std::string::npos ? 99 : static_cast<int>(at);
}

std::uint16_t reference(const std::string& line) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  long long sign = 1;
  if (line[i] == '+' || line[i] == '-') sign = line[i++] == '-' ? -1 : 1;
  int base = 10;
  if (i < line.size() && line[i] == '$') base = 16, ++i;
  if (i == line.size()) return 0;
  long long value = 0;
  for (; i < line.size(); ++i) {
    const int d = digitValue(line[i]);
    if (d >= base) return 0;
    value = value * base + d;
    if (value > 4'294'967'296LL) return 0;  // far beyond 32 bits either way
  }
  value *= sign;
  if (value < -2'147'483'648LL || value > 2'147'483'647LL) return 0;
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const std::uint16_t got = zomp::scoreFromText(line);
  const std::uint16_t expected = reference(line);
  if (got != expected) {
    std::fprintf(stderr, "score line \"%s\": %u, the reference says %u\n", line.c_str(), got,
                 expected);
    std::abort();
  }
  return 0;
}
