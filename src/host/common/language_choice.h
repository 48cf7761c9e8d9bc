#pragma once
// Which language the game speaks (frame/language.h), as a host chooses it: a language named
// on the command line (--lang ru|en) first; else the locale, as POSIX reads it: the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty decides. Russian for the languages
// whose players read it (ru, uk, be, kk), English for every other; Russian, the game's name,
// where no language is known: none of the three set, or the locale C or POSIX.
#include <functional>
#include <optional>
#include <string_view>

#include "frame/language.h"

namespace zomp::common {

// "ru" or "en", as --lang and the window's settings name them; nothing for any other word.
std::optional<Language> languageNamed(std::string_view name);
std::string_view nameOfLanguage(Language language);

// The value of an environment variable, or null when it is not set.
using Environment = std::function<const char*(const char*)>;

Language languageOfLocale(const Environment& environment);

// What `--lang` means to the programs' usage lines.
inline constexpr std::string_view languageOption = "--lang ru|en";

}  // namespace zomp::common
