#pragma once
// How the bench gets a ball sorted on purpose, from a board where each wheel holds one ball
// in its top slot and nothing else: a quarter turn hands a top ball to a neighbouring wheel's
// side slot, or to the store beside an outer wheel, from where a click brings it back; a
// quarter turn then brings it down to a bottom slot, where it is sorted when it has that
// wheel's colour or is the joker.
#include <array>
#include <optional>
#include <vector>

namespace zomp::bench {

// The stores stand where a wheel left of wheel 0 and one right of wheel 2 would.
inline constexpr int leftStore = -1, rightStore = 3;

struct Turn {
  int wheel = 0;   // 0 to 2, or a store (a click that brings its ball back)
  int button = 1;  // X button: 1 turns counter-clockwise, 3 clockwise
};

struct SortPlan {
  std::vector<Turn> turns;
  int column = 0;  // the column whose sorted-ball flash follows the last turn
};

// `tops` holds the colour of each wheel's top ball: 1 to 3, 4 for the joker, 0 for none.
// No plan when no top ball fits a wheel that it can reach.
std::optional<SortPlan> planSort(const std::array<int, 3>& tops);

}  // namespace zomp::bench
