/*
 * Picks the language from the program's arguments in two passes, so that a --lang with a known
 * name wins over --languages wherever either stands, and judges by the screen shown whether a
 * restart would cost the player anything.
 */
#include "host/web/page_language.h"

#include <vector>

#include "host/common/language_choice.h"

namespace zomp::web {

Language pageLanguage(std::span<const std::string> arguments) {
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "--lang") {
      if (const std::optional<Language> named = common::languageNamed(arguments[i + 1])) {
        return *named;
      }
    }
  }
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] != "--languages") continue;
    std::vector<std::string> languages;
    const std::string& list = arguments[i + 1];
    // "en-US,ru" gives "en-US" (comma at 5), then "ru" from 6 to the size, 8; at = 9 ends the
    // loop. An empty list gives one empty entry.
    for (std::size_t at = 0; at <= list.size();) {
      const std::size_t comma = std::min(list.find(',', at), list.size());
      languages.push_back(list.substr(at, comma - at));
      at = comma + 1;
    }
    return common::languageOfPreferences(languages);
  }
  return Language::russian;
}

bool switchLosesNothing(std::optional<ShownScreen> shown) {
  if (!shown) return true;
  switch (*shown) {
    case ShownScreen::title:
    case ShownScreen::help:
    case ShownScreen::topTen: return true;  // the help and the top ten end a game in play
    case ShownScreen::board:
    case ShownScreen::menu:
    case ShownScreen::lose:
    case ShownScreen::nameEntry: return false;
  }
  return false;
}

}  // namespace zomp::web
