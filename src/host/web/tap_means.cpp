/*
 * Sorts the screens by what a tap does on each; no screen yet, or a value the switch does not
 * name, gives later.
 */
#include "host/web/tap_means.h"

namespace zomp::web {

TapMeans tapMeans(std::optional<ShownScreen> shown) {
  if (!shown) return TapMeans::later;
  switch (*shown) {
    case ShownScreen::title:
    case ShownScreen::board:
    case ShownScreen::menu:
    case ShownScreen::help: return TapMeans::click;
    case ShownScreen::lose:
    case ShownScreen::topTen: return TapMeans::key;
    case ShownScreen::nameEntry: return TapMeans::name;
  }
  return TapMeans::later;
}

}  // namespace zomp::web
