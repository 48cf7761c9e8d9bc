#include "host/common/language_choice.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace zomp::common {
namespace {

// Languages whose players are most likely to read the game's own Russian.
constexpr std::array<std::string_view, 4> russianReaders = {"ru", "uk", "be", "kk"};

}  // namespace

std::optional<Language> languageNamed(std::string_view name) {
  if (name == "ru") return Language::russian;
  if (name == "en") return Language::english;
  return std::nullopt;
}

std::string_view nameOfLanguage(Language language) {
  return language == Language::english ? "en" : "ru";
}

Language languageOfLocale(const Environment& environment) {
  std::string locale;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(variable);
    if (value && *value) {
      locale = value;
      break;
    }
  }
  // language[_territory][.codeset][@modifier]
  std::string language = locale.substr(0, locale.find_first_of("_.@"));
  std::transform(language.begin(), language.end(), language.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (language.empty() || language == "c" || language == "posix") return Language::russian;
  const bool reader =
      std::find(russianReaders.begin(), russianReaders.end(), language) != russianReaders.end();
  return reader ? Language::russian : Language::english;
}

}  // namespace zomp::common
