#pragma once
// The clock the window gives the game: the local time of day at the start, moved on by a
// monotonic clock, and held while the window is minimised. A held clock stands still; released,
// it goes on from where it stood, so the game finds its columns as the player left them.
#include <chrono>
#include <optional>

#include "frame/clock.h"

namespace zomp::sdl {

class GameClock {
 public:
  using Steady = std::chrono::steady_clock;

  // `startMilliseconds`: the local time of day, in milliseconds, at `start`.
  GameClock(Steady::time_point start, long long startMilliseconds)
      : start_(start), startMilliseconds_(startMilliseconds) {}

  // The time that has run since the start, the held stretches left out.
  Steady::duration run(Steady::time_point now) const {
    return (heldSince_ ? *heldSince_ : now) - start_ - heldFor_;
  }
  // When the clock reaches `run`, if it is not held before.
  Steady::time_point when(Steady::duration run) const { return start_ + heldFor_ + run; }

  int hundredthsSinceMidnight(Steady::time_point now) const {
    return static_cast<int>(millisecondsOfDay(now) % dayInMilliseconds / 10);
  }
  // When the next hundredth begins; while the clock is held, none does.
  Steady::time_point nextHundredth(Steady::time_point now) const {
    if (held()) return Steady::time_point::max();
    const long long next = (millisecondsOfDay(now) / 10 + 1) * 10;
    return when(std::chrono::milliseconds(next - startMilliseconds_));
  }

  bool held() const { return heldSince_.has_value(); }
  void hold(Steady::time_point now) {
    if (!heldSince_) heldSince_ = now;
  }
  void release(Steady::time_point now) {
    if (!heldSince_) return;
    if (now > *heldSince_) heldFor_ += now - *heldSince_;
    heldSince_.reset();
  }

 private:
  long long millisecondsOfDay(Steady::time_point now) const {
    return startMilliseconds_ +
           std::chrono::duration_cast<std::chrono::milliseconds>(run(now)).count();
  }

  Steady::time_point start_;
  long long startMilliseconds_;
  Steady::duration heldFor_{};
  std::optional<Steady::time_point> heldSince_;
};

}  // namespace zomp::sdl
