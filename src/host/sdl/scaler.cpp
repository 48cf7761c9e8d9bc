/*
 * Works out once, for a window size and mode, which screen pixels each window column and row
 * shows, so that painting only looks up and blends. The constructor builds the taps of both axes
 * and then inverts them into spans. shownArea uses the spans to turn a rectangle of screen pixels
 * into window pixels, and paint fills window pixels from the taps. Taps and spans count from the
 * corner of rect_, so both methods convert between that and window coordinates.
 */
#include "host/sdl/scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/host.h"

namespace zomp::sdl {

using common::outputRect;

namespace {

// The taps of `shown` window pixels that show `count` screen pixels.
std::vector<Tap> taps(int count, int shown, ScaleMode mode) {
  std::vector<Tap> result(shown);
  if (mode == ScaleMode::crisp) {
    for (int i = 0; i < shown; ++i) {
      // The screen pixel under the centre of window pixel i, in integers: with 640 pixels shown on
      // 1280, i = 3 gives 7 * 640 / 2560 = 1.
      const int near = static_cast<int>((2LL * i + 1) * count / (2LL * shown));
      result[i] = {near, near, 0};
    }
    return result;
  }
  const int factor = std::max(1, (shown + count - 1) / count);  // the next whole multiple
  const int large = count * factor;
  for (int i = 0; i < shown; ++i) {
    // The centre of window pixel i on the large picture, and the two large pixels around it.
    const double at = (i + 0.5) * large / shown - 0.5;
    const double first = std::floor(at);
    const int a = std::clamp(static_cast<int>(first), 0, large - 1);
    // At a whole multiple the last centre falls exactly on large - 1, and its neighbour would lie
    // past the end without the clamp.
    const int b = std::clamp(static_cast<int>(first) + 1, 0, large - 1);
    Tap tap{a / factor, b / factor, 0};
    // With 640 pixels on 1000, factor is 2 and large 1280: i = 1 lies at 1.42, between large
    // pixels 1 and 2, which belong to screen pixels 0 and 1, so the weight is 108.
    if (tap.next != tap.near) tap.weight = static_cast<int>(std::lround((at - first) * 256));
    // Weights that round to 0 or 256 collapse to one pixel, so a weight of 0 means that `near`
    // alone is shown; spans and the row copy in paint rely on it.
    if (tap.weight == 0) tap.next = tap.near;
    if (tap.weight == 256) tap = {tap.next, tap.next, 0};
    result[i] = tap;
  }
  return result;
}

// Inverts the taps into half-open ranges; a screen pixel that no tap shows keeps the empty range
// {0, 0}.
std::vector<std::array<int, 2>> spans(const std::vector<Tap>& taps, int count) {
  std::vector<std::array<int, 2>> result(count, {0, 0});
  std::vector<bool> seen(count, false);
  const auto add = [&](int pixel, int i) {
    if (!seen[pixel]) result[pixel] = {i, i + 1};
    seen[pixel] = true;
    result[pixel][0] = std::min(result[pixel][0], i);
    result[pixel][1] = std::max(result[pixel][1], i + 1);
  };
  for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
    add(taps[i].near, i);
    if (taps[i].weight > 0) add(taps[i].next, i);
  }
  return result;
}

// Mixes two colours channel by channel; `weight` (0 to 256) is the share of `b`.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256 - weight;
  // Red and blue share one multiplication: the two shares add up to 256, so blue's product stays
  // below red's bits and red's fits in 32.
  const std::uint32_t redBlue = ((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8;
  const std::uint32_t green = ((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8;
  return 0xFF000000u | (redBlue & 0xFF00FF) | (green & 0x00FF00);
}

}  // namespace

Scaler::Scaler(Size window, ScaleMode mode)
    : window_(window),
      mode_(mode),
      rect_(outputRect(window, mode)),
      columns_(taps(screenWidth, rect_.width, mode)),
      rows_(taps(screenHeight, rect_.height, mode)),
      columnSpans_(spans(columns_, screenWidth)),
      rowSpans_(spans(rows_, screenHeight)) {}

PixelRect Scaler::shownArea(const PixelRect& screenArea) const {
  const auto range = [](const std::vector<std::array<int, 2>>& spans, int begin, int end) {
    // These starting values leave an empty range if no span is found, which the test below turns
    // into an empty rectangle.
    int first = 1 << 30, last = 0;
    for (int i = std::max(begin, 0); i < std::min<int>(end, spans.size()); ++i) {
      if (spans[i][1] <= spans[i][0]) continue;  // a pixel dropped by scaling down
      first = std::min(first, spans[i][0]);
      last = std::max(last, spans[i][1]);
    }
    return std::array<int, 2>{first, last};
  };
  const auto x = range(columnSpans_, screenArea.left, screenArea.right);
  const auto y = range(rowSpans_, screenArea.top, screenArea.bottom);
  if (x[1] <= x[0] || y[1] <= y[0]) return {};
  return {rect_.x + x[0], rect_.y + y[0], rect_.x + x[1], rect_.y + y[1]};
}

void Scaler::paint(const std::uint8_t* screen, const Colours& colours, const PixelRect& area,
                   std::uint32_t* out, int pitch) const {
  const int left = std::max(area.left, rect_.x) - rect_.x;
  const int right = std::min(area.right, rect_.x + rect_.width) - rect_.x;
  const int top = std::max(area.top, rect_.y) - rect_.y;
  const int bottom = std::min(area.bottom, rect_.y + rect_.height) - rect_.y;
  if (right <= left || bottom <= top) return;
  const auto line = [&](int row) { return out + std::size_t(rect_.y + row) * pitch + rect_.x; };
  for (int j = top; j < bottom; ++j) {
    const Tap& ty = rows_[j];
    std::uint32_t* target = line(j);
    // Rows that show the same screen row alike are copies of the row above.
    if (j > top && ty.weight == 0 && rows_[j - 1].weight == 0 && rows_[j - 1].near == ty.near) {
      // Only the columns from left to right were painted in the row above, and only from `top` on,
      // so the copy keeps to both limits.
      std::memcpy(target + left, line(j - 1) + left, std::size_t(right - left) * 4);
      continue;
    }
    const std::uint8_t* upper = screen + std::size_t(ty.near) * screenWidth;
    const std::uint8_t* lower = screen + std::size_t(ty.next) * screenWidth;
    for (int i = left; i < right; ++i) {
      const Tap& tx = columns_[i];
      std::uint32_t colour = colours[upper[tx.near] & 15];
      if (tx.weight) colour = mix(colour, colours[upper[tx.next] & 15], tx.weight);
      if (ty.weight) {
        std::uint32_t below = colours[lower[tx.near] & 15];
        if (tx.weight) below = mix(below, colours[lower[tx.next] & 15], tx.weight);
        colour = mix(colour, below, ty.weight);
      }
      target[i] = colour;
    }
  }
}

}  // namespace zomp::sdl
