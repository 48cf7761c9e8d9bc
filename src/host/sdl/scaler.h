#pragma once
// The 640 x 480 screen of colour indices scaled into the window's pixels, one changed
// rectangle at a time: crisp (each screen pixel a block of whole window pixels) or smooth
// ("sharp bilinear": as if scaled up by the next whole factor, then smoothly down to the
// window, so that only the seams between screen pixels are blended).
#include <array>
#include <cstdint>
#include <vector>

#include "host/common/output_rect.h"
#include "host/common/pixel_rect.h"

namespace zomp::sdl {
using common::OutputRect;
using common::PixelRect;
using common::ScaleMode;
using common::Size;

// Which screen pixels one window column (or row) shows: `near` alone, or blended with the
// next one by `weight` in 256ths.
struct Tap {
  int near = 0;
  int next = 0;
  int weight = 0;
};

class Scaler {
 public:
  using Colours = std::array<std::uint32_t, 16>;  // 0xAARRGGBB for each colour index

  Scaler() = default;
  Scaler(Size window, ScaleMode mode);

  Size window() const { return window_; }
  ScaleMode mode() const { return mode_; }
  const OutputRect& rect() const { return rect_; }
  const std::vector<Tap>& columns() const { return columns_; }
  const std::vector<Tap>& rows() const { return rows_; }

  // The window pixels that show anything of a rectangle of screen pixels.
  PixelRect shownArea(const PixelRect& screenArea) const;

  // Paints the window pixels of `area` (in window pixels, within rect()) from the screen.
  // `out` is the window's top-left pixel, `pitch` the window's row length in pixels.
  void paint(const std::uint8_t* screen, const Colours& colours, const PixelRect& area,
             std::uint32_t* out, int pitch) const;

 private:
  Size window_;
  ScaleMode mode_ = ScaleMode::crisp;
  OutputRect rect_;
  std::vector<Tap> columns_, rows_;
  // For each screen column (row): the first and one past the last window column (row) of
  // rect() that show it.
  std::vector<std::array<int, 2>> columnSpans_, rowSpans_;
};

}  // namespace zomp::sdl
