#pragma once
// What a finger's tap does on the screen the game shows: a click where the game reads the
// mouse, a key where it waits for one (Enter, which also ends a name), nothing at name entry,
// where the name field and the phone's keyboard have it. No key is sent anywhere else: a key
// left waiting would close the next screen.
#include <optional>

#include "frame/notices.h"

namespace zomp::web {

enum class TapMeans {
  click,
  key,
  name,   // the name field's
  later,  // no screen told yet: the tap waits for the next one
};

TapMeans tapMeans(std::optional<ShownScreen> shown);

}  // namespace zomp::web
