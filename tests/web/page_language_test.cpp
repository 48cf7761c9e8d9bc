// The page's language: what the page's arguments make of it, and where switching it, which
// starts the program again, loses nothing of the player's.
#include "host/web/page_language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zomp::web {
namespace {

TEST(PageLanguage, TheKeptChoiceComesBeforeTheBrowsersLanguages) {
  const struct {
    std::vector<std::string> arguments;
    Language language;
  } cases[] = {
      {{}, Language::russian},
      {{"--lang", "en"}, Language::english},
      {{"--lang", "ru", "--languages", "en-US"}, Language::russian},
      {{"--languages", "en-US", "--lang", "ru"}, Language::russian},
      {{"--lang", "de", "--languages", "en-US"}, Language::english},  // no choice of ours
      {{"--languages", "en-US,en"}, Language::english},
      {{"--languages", "ru-RU,en-US"}, Language::russian},
      {{"--languages", "de-DE,uk,en"}, Language::russian},
      {{"--languages", "de-DE,fr"}, Language::english},
      {{"--languages", ""}, Language::russian},  // the browser names none
      {{"--languages"}, Language::russian},
      {{"--lang"}, Language::russian},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pageLanguage(c.arguments), c.language) << ::testing::PrintToString(c.arguments);
  }
}

TEST(PageLanguage, ASwitchStartsAgainAtOnceOnlyWhereNoGameOrScoreIsLost) {
  const struct {
    std::optional<ShownScreen> shown;
    bool free;
  } screens[] = {
      {std::nullopt, true},        {ShownScreen::title, true},      {ShownScreen::help, true},
      {ShownScreen::topTen, true}, {ShownScreen::board, false},     {ShownScreen::menu, false},
      {ShownScreen::lose, false},  {ShownScreen::nameEntry, false},
  };
  for (const auto& screen : screens) {
    EXPECT_EQ(switchLosesNothing(screen.shown), screen.free)
        << (screen.shown ? static_cast<int>(*screen.shown) : -1);
  }
}

}  // namespace
}  // namespace zomp::web
