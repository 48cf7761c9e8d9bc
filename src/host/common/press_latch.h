#pragma once
// The mouse buttons as the driver's function 3 reports them. A press and its release may
// arrive together (a quick click, a slow frame): each press is latched so that the button
// query and the position read that follow it both see the button held before its release
// is applied.
#include <cstdint>

namespace zomp::common {

class PressLatch {
 public:
  static constexpr int queriesPerPress = 2;

  // button: a bit of the mask (1 left, 2 right, 4 middle); any other number is ignored, so
  // that the mask stays within 0 to 7.
  void press(int button);
  void release(int button);  // deferred while the press has not been reported enough
  void releaseAll();         // the window lost focus
  int query();               // the mask as the driver reports it now
  // A press not yet reported to both queries: the game is about to act on it.
  bool pressOwed() const;

 private:
  int held_ = 0;
  int releaseDue_ = 0;
  int reportsLeft_[3] = {0, 0, 0};
};

}  // namespace zomp::common
