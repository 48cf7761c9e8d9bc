#pragma once
// Where a finger's tap clicks: a finger covers more than the game's smallest targets on a
// phone (a store, the menu's keys), so a tap that misses a target by a little clicks the
// nearest point inside it instead. The host moves its pointer there before the game reads it,
// so that what the game is told, and what a recording keeps, is the click it acts on.
#include "frame/notices.h"
#include "host/common/output_rect.h"

namespace zomp::web {

// `reach`: how far a tap may miss, in screen pixels. A point on a target, or farther than
// that from every target of the screen, stays where it is.
common::ScreenPoint tapTarget(ShownScreen shown, common::ScreenPoint at, double reach);

}  // namespace zomp::web
