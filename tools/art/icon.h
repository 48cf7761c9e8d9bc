#pragma once
// The program's icon for desktop menus: a wheel holding the four balls on a black plate with a
// raised rim, drawn anew at each size so that the small ones stay clear.
#include "canvas.h"

namespace zomp::art {

struct Icon {
  Canvas colours;  // colour indices of the standard palette
  Canvas shape;    // 1 where the icon is opaque, 0 where the desktop shows through
};

Icon makeIcon(int size);

// The same icon for launchers that cut their own shape out of it (a circle, a squircle): opaque
// to the edges, the plate's colour around a smaller icon that keeps clear of any such cut.
Icon makeFullBleedIcon(int size);

}  // namespace zomp::art
