#pragma once
// Which language the game speaks (frame/language.h), as a host chooses it: a language named
// on the command line (--lang ru|en) first; else the player's languages, most wanted first,
// as the system keeps them: the first of them that the game speaks decides, Russian for the
// languages whose players read it (ru, uk, be, kk), English for en; English where the player
// names only others; Russian, the game's name, where no language is known. Windows keeps the
// user's display languages; a POSIX system the locale, one language: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, where C or POSIX names none; a browser its
// navigator.languages.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/language.h"

namespace zomp::common {

// "ru" or "en", as --lang and the window's settings name them; nothing for any other word.
std::optional<Language> languageNamed(std::string_view name);
std::string_view nameOfLanguage(Language language);

// The value of an environment variable, or null when it is not set.
using Environment = std::function<const char*(const char*)>;

// Names as a browser ("en-US", "ru") or a locale ("ru_RU.UTF-8", "be_BY@latin") gives them.
Language languageOfPreferences(std::span<const std::string> languages);
Language languageOfLocale(const Environment& environment);
// The display languages where the system keeps them (platform::displayLanguages), else the
// locale.
Language languageOfSystem(const Environment& environment,
                          std::span<const std::string> displayLanguages);

// What `--lang` means to the programs' usage lines.
inline constexpr std::string_view languageOption = "--lang ru|en";

}  // namespace zomp::common
