/*
 * Keeps two frames, the bare screen and the same with the arrow drawn in. An update copies the
 * bare pixels over each changed area, then draws the arrow on top again.
 */
#include "host/web/canvas_picture.h"

#include "host/common/arrow_cursor.h"
#include "host/common/screen_changes.h"

namespace zomp::web {

void CanvasPicture::clear() {
  screen_.fill(0);
  shown_.fill(0);
  arrow_.reset();
}

std::vector<common::PixelRect> CanvasPicture::update(const std::uint8_t* screen, bool screenChanged,
                                                     std::optional<common::ScreenPoint> arrow) {
  std::vector<common::PixelRect> areas;
  if (screenChanged) areas = common::catchUp(screen, screen_.data());
  if (arrow != arrow_) {
    // The old place is listed so that the copy below wipes the arrow there, the new one so that
    // the canvas paints it.
    for (const std::optional<common::ScreenPoint>& tip : {arrow_, arrow}) {
      if (!tip) continue;
      const common::PixelRect area = common::arrowArea(*tip);
      if (!area.empty()) areas.push_back(area);
    }
    arrow_ = arrow;
  }
  // What changed is the screen again, and the arrow over it wherever it lies.
  for (const common::PixelRect& area : areas) common::copyArea(screen_.data(), shown_.data(), area);
  if (arrow_) common::drawArrow(shown_.data(), *arrow_);
  return areas;
}

}  // namespace zomp::web
