#pragma once
// Code page 866, the game's character set, and UTF-8, what terminals and files outside speak.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zomp {

// UTF-8 to code page 866; characters the code page lacks are dropped.
std::string toCp866(std::string_view utf8);
std::string fromCp866(std::string_view cp866);

// One Unicode character to its code page 866 byte, if the code page has it.
std::optional<std::uint8_t> cp866FromCodePoint(char32_t codePoint);
char32_t codePointFromCp866(std::uint8_t code);

// One Unicode character, as UTF-8, to the end of `out`.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace zomp
