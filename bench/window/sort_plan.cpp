#include "sort_plan.h"

namespace zomp::bench {
namespace {

constexpr int counterClockwise = 1, clockwise = 3;
constexpr int joker = 4;

bool fits(int colour, int column) {
  return colour == column + 1 || colour == joker;
}

}  // namespace

std::optional<SortPlan> planSort(const std::array<int, 3>& tops) {
  // Counter-clockwise a top ball goes to the left slot and over to the left neighbour's
  // right slot, which a clockwise turn brings down; the mirror image to the right.
  if (fits(tops[1], 0)) return SortPlan{{{1, counterClockwise}, {0, clockwise}}, 0};
  if (fits(tops[1], 2)) return SortPlan{{{1, clockwise}, {2, counterClockwise}}, 2};
  if (fits(tops[0], 1)) return SortPlan{{{0, clockwise}, {1, counterClockwise}}, 1};
  if (fits(tops[2], 1)) return SortPlan{{{2, counterClockwise}, {1, clockwise}}, 1};
  // An outer wheel's own ball goes out to its store, back into the same side slot and down.
  if (fits(tops[0], 0)) {
    return SortPlan{{{0, counterClockwise}, {leftStore, 1}, {0, counterClockwise}}, 0};
  }
  if (fits(tops[2], 2)) return SortPlan{{{2, clockwise}, {rightStore, 1}, {2, clockwise}}, 2};
  return std::nullopt;
}

}  // namespace zomp::bench
