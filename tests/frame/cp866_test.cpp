/*
 * Checks the CP866 conversions in both directions: all 256 codes against iconv, then game texts
 * and input that has no CP866 form.
 */
#include "frame/cp866.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace zomp {
namespace {

// The C library's own converter, as an independent reference.
std::string referenceUtf8(std::uint8_t code) {
  // Without a converter the result is "?", so the comparison fails for the codes other than the
  // question mark's own instead of passing unnoticed.
  iconv_t converter = iconv_open("UTF-8", "CP866");
  if (converter == reinterpret_cast<iconv_t>(-1)) return "?";
  char in[1] = {static_cast<char>(code)};
  char out[8] = {};
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1, outLeft = sizeof out;
  // iconv lowers outLeft by the bytes it writes, so the length comes from the count and code 0
  // still gives a string of one byte.
  iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  return std::string(out, sizeof out - outLeft);
}

TEST(Cp866, EveryCodeConvertsToUtf8AndBack) {
  for (int code = 0; code < 256; ++code) {
    const std::string byte(1, static_cast<char>(code));
    const std::string utf8 = fromCp866(byte);
    EXPECT_EQ(utf8, referenceUtf8(static_cast<std::uint8_t>(code))) << "code " << code;
    EXPECT_EQ(toCp866(utf8), byte) << "code " << code;
  }
}

TEST(Cp866, GameTextsAndCharactersTheCodePageLacks) {
  const std::string banner = toCp866("Сортировщик ZOMP :");
  EXPECT_EQ(banner, "\x91\xAE\xE0\xE2\xA8\xE0\xAE\xA2\xE9\xA8\xAA ZOMP :");
  EXPECT_EQ(fromCp866(banner), "Сортировщик ZOMP :");
  EXPECT_EQ(toCp866("Ёё№"), "\xF0\xF1\xFC");
  // Characters outside the code page, and broken UTF-8, are dropped.
  EXPECT_EQ(toCp866("a€bé😀c"), "abc");
  EXPECT_EQ(toCp866("a\xD0"), "a");
  // The literal is split because "\xFFb" would be read as one longer hex escape.
  EXPECT_EQ(toCp866("a\xFF"
                    "b"),
            "ab");
  EXPECT_EQ(toCp866(""), "");
}

}  // namespace
}  // namespace zomp
