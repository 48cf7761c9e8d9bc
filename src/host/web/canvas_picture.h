#pragma once
// The picture the page's canvas shows: the game's screen, and over it the game's arrow where a
// key put it. The page's own arrow is the browser's cursor, which only the mouse moves; a key
// that presses somewhere has the arrow drawn there instead, until the mouse moves again.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "frame/host.h"
#include "host/common/output_rect.h"
#include "host/common/pixel_rect.h"

namespace zomp::web {

class CanvasPicture {
 public:
  // The canvas is black: colour 0 everywhere, and no arrow on it.
  void clear();
  // The picture made to show `screen` and the arrow at `arrow` (none: no arrow drawn); the
  // areas where it changed, which the canvas is to paint from pixels(). `screenChanged`:
  // false when the screen is known to be the one shown last, which is then not compared.
  std::vector<common::PixelRect> update(const std::uint8_t* screen, bool screenChanged,
                                        std::optional<common::ScreenPoint> arrow);
  std::optional<common::ScreenPoint> arrow() const { return arrow_; }
  const std::uint8_t* pixels() const { return shown_.data(); }

 private:
  std::array<std::uint8_t, screenWidth * screenHeight> screen_{};  // the screen as last shown
  std::array<std::uint8_t, screenWidth * screenHeight> shown_{};   // the same with the arrow
  std::optional<common::ScreenPoint> arrow_;
};

}  // namespace zomp::web
