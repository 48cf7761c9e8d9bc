/*
 * Reduces language and locale names to their bare language and picks Russian or English from it.
 * System display languages come before the locale variables, and both ways end in the same walk
 * through a list of preferences.
 */
#include "host/common/language_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace zomp::common {
namespace {

// Languages whose players are most likely to read the game's own Russian.
constexpr std::array<std::string_view, 4> russianReaders = {"ru", "uk", "be", "kk"};

// The language of a name, in small letters: what comes before its territory, codeset or
// modifier (language[_territory][.codeset][@modifier], or language-Region as BCP 47 has it).
std::string languagePart(std::string_view name) {
  // Without a separator find_first_of gives npos and the whole name is kept; "uk_UA.UTF-8" gives
  // "uk".
  std::string language(name.substr(0, name.find_first_of("_.@-")));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return language;
}

std::optional<Language> spokenLanguage(std::string_view name) {
  const std::string language = languagePart(name);
  if (std::find(russianReaders.begin(), russianReaders.end(), language) != russianReaders.end()) {
    return Language::russian;
  }
  if (language == "en") return Language::english;
  return std::nullopt;
}

}  // namespace

std::optional<Language> languageNamed(std::string_view name) {
  if (name == "ru") return Language::russian;
  if (name == "en") return Language::english;
  return std::nullopt;
}

std::string_view nameOfLanguage(Language language) {
  return language == Language::english ? "en" : "ru";
}

Language languageOfPreferences(std::span<const std::string> languages) {
  bool named = false;
  for (const std::string& name : languages) {
    // A name such as "" or ".UTF-8" has no language part; a list of nothing else counts as naming
    // none.
    if (languagePart(name).empty()) continue;
    named = true;
    // Order decides: de, uk, en gives Russian, since uk comes before en; de, fr gives English.
    if (const std::optional<Language> spoken = spokenLanguage(name)) return *spoken;
  }
  return named ? Language::english : Language::russian;
}

Language languageOfLocale(const Environment& environment) {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(variable);
    // The first variable with a value settles it: LC_ALL=C gives Russian even when LANG is en_US.
    if (!value || !*value) continue;
    const std::string language = languagePart(value);
    // Compared after the codeset is cut off and in small letters, so C.UTF-8 matches too.
    if (language == "c" || language == "posix") return Language::russian;
    return languageOfPreferences(std::array{std::string(value)});
  }
  return Language::russian;
}

Language languageOfSystem(const Environment& environment,
                          std::span<const std::string> displayLanguages) {
  if (!displayLanguages.empty()) return languageOfPreferences(displayLanguages);
  return languageOfLocale(environment);
}

}  // namespace zomp::common
