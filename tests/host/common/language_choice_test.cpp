// The language a host chooses when no --lang names one: the player's languages as the system
// keeps them (Windows' display languages, a browser's), else the locale's, read as POSIX reads it.
#include "host/common/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zomp::common {
namespace {

TEST(LanguageChoice, TheLocaleDecidesAsPosixReadsIt) {
  const struct {
    std::map<std::string, std::string> environment;  // only the variables that are set
    Language language;
  } cases[] = {
      {{}, Language::russian},  // no language known: the game's name
      {{{"LANG", "C"}}, Language::russian},
      {{{"LANG", "C.UTF-8"}}, Language::russian},
      {{{"LANG", "POSIX"}}, Language::russian},
      {{{"LANG", "ru_RU.UTF-8"}}, Language::russian},
      {{{"LANG", "uk_UA.UTF-8"}}, Language::russian},
      {{{"LANG", "be_BY@latin"}}, Language::russian},
      {{{"LANG", "kk_KZ"}}, Language::russian},
      {{{"LANG", "ru"}}, Language::russian},
      {{{"LANG", "en_US.UTF-8"}}, Language::english},
      {{{"LANG", "de_DE.UTF-8"}}, Language::english},
      {{{"LANG", "rus"}}, Language::english},  // not ru: the language ends at _ . or @
      {{{"LANG", "sr_RS@cyrillic"}}, Language::english},
      // The first set and not empty decides: LC_ALL, then LC_MESSAGES, then LANG.
      {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ru_RU"}}, Language::english},
      {{{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "en_US"}}, Language::russian},
      {{{"LC_MESSAGES", "fr_FR"}, {"LANG", "ru_RU"}}, Language::english},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US"}}, Language::english},
      {{{"LC_ALL", ""}, {"LANG", ""}}, Language::russian},
      {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::russian},  // C is set: it decides
      {{{"LC_CTYPE", "en_US.UTF-8"}}, Language::russian},  // not the messages' variable
  };
  for (const auto& c : cases) {
    const Language chosen = languageOfLocale([&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(chosen, c.language) << ::testing::PrintToString(c.environment);
  }
}

// The first language the game speaks decides, wherever the player put it in the list.
TEST(LanguageChoice, TheFirstOfThePlayersLanguagesThatTheGameSpeaksDecides) {
  const struct {
    std::vector<std::string> languages;  // most wanted first
    Language language;
  } cases[] = {
      {{}, Language::russian},  // no language known: the game's name
      {{""}, Language::russian},
      {{"ru-RU"}, Language::russian},
      {{"uk-UA", "en-US"}, Language::russian},
      {{"be"}, Language::russian},
      {{"kk-KZ"}, Language::russian},
      {{"en-US"}, Language::english},
      {{"EN-gb"}, Language::english},
      {{"en-US", "ru-RU"}, Language::english},  // English asked for first
      {{"de-DE", "ru"}, Language::russian},     // no German: the next the game speaks
      {{"de-DE", "fr-FR"}, Language::english},  // none the game speaks: English
      {{"sr-Cyrl-RS"}, Language::english},
      {{"rus"}, Language::english},
      {{"", "ru"}, Language::russian},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(languageOfPreferences(c.languages), c.language)
        << ::testing::PrintToString(c.languages);
  }
}

// Windows keeps its display languages: they speak before the environment, which is empty there
// but for what a player's shell or wine puts in it.
TEST(LanguageChoice, DisplayLanguagesTakeTheLocalesPlace) {
  const auto english = [](const char* name) -> const char* {
    return std::string_view(name) == "LANG" ? "en_US.UTF-8" : nullptr;
  };
  const std::vector<std::string> russianDisplay = {"ru-RU", "en-US"};
  EXPECT_EQ(languageOfSystem(english, russianDisplay), Language::russian);
  EXPECT_EQ(languageOfSystem(english, std::vector<std::string>{"de-DE"}), Language::english);
  EXPECT_EQ(languageOfSystem(english, {}), Language::english);  // none kept: the locale
  EXPECT_EQ(languageOfSystem([](const char*) { return nullptr; }, {}), Language::russian);
}

TEST(LanguageChoice, TheOptionNamesEitherLanguageAndNothingElse) {
  EXPECT_EQ(languageNamed("ru"), Language::russian);
  EXPECT_EQ(languageNamed("en"), Language::english);
  for (const char* other : {"", "RU", "EN", "de", "en_US", "english", "russian"}) {
    EXPECT_EQ(languageNamed(other), std::nullopt) << other;
  }
  for (const Language language : {Language::russian, Language::english}) {
    EXPECT_EQ(languageNamed(nameOfLanguage(language)), language);
  }
}

}  // namespace
}  // namespace zomp::common
