// What a finger's tap is on each screen the game tells: before the game tells one, and between
// a stored name and the next screen, the tap waits.
#include "host/web/tap_means.h"

#include <gtest/gtest.h>

namespace zomp::web {
namespace {

TEST(TapMeans, EachScreenGetsWhatItWaitsFor) {
  const struct {
    std::optional<ShownScreen> shown;
    TapMeans means;
  } screens[] = {
      {std::nullopt, TapMeans::later},       {ShownScreen::title, TapMeans::click},
      {ShownScreen::board, TapMeans::click}, {ShownScreen::menu, TapMeans::click},
      {ShownScreen::help, TapMeans::click},  {ShownScreen::lose, TapMeans::key},
      {ShownScreen::topTen, TapMeans::key},  {ShownScreen::nameEntry, TapMeans::name},
  };
  for (const auto& screen : screens) {
    EXPECT_EQ(tapMeans(screen.shown), screen.means)
        << (screen.shown ? static_cast<int>(*screen.shown) : -1);
  }
}

}  // namespace
}  // namespace zomp::web
