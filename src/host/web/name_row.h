#pragma once
// Where the top ten's new name is typed. The game tells its host only that a name is being
// typed, not in which place; the page keeps that row in view above the name field while a
// phone's keyboard covers the lower part of the screen. The row is found where the game draws:
// the one name field of the table that changes once the name entry has begun (its cursor, a
// letter typed).
#include <cstdint>

#include "host/common/pixel_rect.h"

namespace zomp::web {

// The cells of place's name (1 to 10), the cursor's cell after the last letter included.
common::PixelRect typedNameArea(int place);

// The place whose name area differs between the screen as it was when the name entry began
// and the screen now (640 x 480 colour indexes each); 0 while none does.
int typedPlace(const std::uint8_t* atEntry, const std::uint8_t* now);

}  // namespace zomp::web
