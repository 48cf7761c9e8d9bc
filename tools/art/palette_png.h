#pragma once
// An icon as a PNG of colour indices: the standard palette, and a seventeenth entry,
// transparent, where the desktop or home screen shows through. A fraction of the bytes of the
// same picture in RGBA, for the icons that come with the web page's first visit.
#include <string>

#include "icon.h"

namespace zomp::art {

std::string palettePng(const Icon& icon);

}  // namespace zomp::art
