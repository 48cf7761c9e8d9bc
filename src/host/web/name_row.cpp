/*
 * Finds the row being typed by comparing two screens pixel by pixel inside each place's name area,
 * from place 1 on, and stopping at the first difference.
 */
#include "host/web/name_row.h"

#include "frame/host.h"
#include "screens/top_ten_geometry.h"

namespace zomp::web {

common::PixelRect typedNameArea(int place) {
  const int top = topTenNameY(place);
  // Right and bottom are exclusive, hence the last + 1.
  return {topTenNameX, top, topTenNameX + (static_cast<int>(longestTypedName) + 1) * nameCellWidth,
          top + nameWipeDepth + 1};
}

int typedPlace(const std::uint8_t* atEntry, const std::uint8_t* now) {
  for (int place = 1; place <= 10; ++place) {
    const common::PixelRect area = typedNameArea(place);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (atEntry[y * screenWidth + x] != now[y * screenWidth + x]) return place;
      }
    }
  }
  return 0;
}

}  // namespace zomp::web
