#include "host/web/stage_fit.h"

#include <algorithm>

#include "frame/host.h"

namespace zomp::web {
namespace {

// A whole factor this close to filling the stage is taken instead of a smooth one: it keeps
// every pixel square for a border of a few per cent.
constexpr double crispShare = 0.95;

}  // namespace

StageFit fitStage(common::Size drawable, bool wholeFactorsOnly) {
  using common::ScaleMode;
  ScaleMode mode = ScaleMode::crisp;
  if (!wholeFactorsOnly) {
    const int filled = common::outputRect(drawable, ScaleMode::smooth).width;
    const int whole = filled / screenWidth;
    if (whole < 1 || whole * screenWidth < crispShare * filled) mode = ScaleMode::smooth;
  }
  const common::OutputRect rect = common::outputRect(drawable, mode);
  const int factor =
      mode == ScaleMode::smooth ? std::max(1, (rect.width + screenWidth - 1) / screenWidth) : 1;
  return {rect, mode, factor};
}

}  // namespace zomp::web
