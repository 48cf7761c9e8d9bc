#include "host/web/tap_targets.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/board_geometry.h"
#include "screens/menu_geometry.h"
#include "screens/title_geometry.h"

namespace zomp::web {
namespace {

// What the game takes a click on, screen by screen: the start button; the wheels, the stores
// and the menu button; the menu's items. Help ends at a click anywhere.
constexpr HitRect titleTargets[] = {startButtonArea};
constexpr HitRect boardTargets[] = {boardArea, leftStoreArea, rightStoreArea, menuButtonArea};

std::span<const HitRect> targetsOf(ShownScreen shown) {
  switch (shown) {
    case ShownScreen::title: return titleTargets;
    case ShownScreen::board: return boardTargets;
    case ShownScreen::menu: return menuItemAreas;
    default: return {};
  }
}

// The point of the rectangle nearest to `at` that lies strictly inside it.
common::ScreenPoint nearestInside(const HitRect& rect, common::ScreenPoint at) {
  return {std::clamp(at.x, rect.left + 1, rect.right - 1),
          std::clamp(at.y, rect.top + 1, rect.bottom - 1)};
}

}  // namespace

common::ScreenPoint tapTarget(ShownScreen shown, common::ScreenPoint at, double reach) {
  common::ScreenPoint best = at;
  double bestDistance = reach;
  for (const HitRect& target : targetsOf(shown)) {
    const common::ScreenPoint inside = nearestInside(target, at);
    if (inside == at) return at;
    const double distance = std::hypot(inside.x - at.x, inside.y - at.y);
    if (distance < bestDistance || (best == at && distance <= reach)) {  // the first of equals
      best = inside;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace zomp::web
