#pragma once
// Notes, on a thread of its own, the wall-clock time at which an X server takes each press
// of a pointer button (XInput 2's raw events on the root window, which every client may
// watch): the moment the game's window could first learn of a click.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zomp::bench {

class PressWatch {
 public:
  explicit PressWatch(const std::string& display);
  ~PressWatch();
  PressWatch(const PressWatch&) = delete;
  PressWatch& operator=(const PressWatch&) = delete;

  bool ok() const { return display_ != nullptr; }
  // The first press taken after `since` (wall seconds), waiting for it up to `seconds`;
  // 0 when none came.
  double pressAfter(double since, double seconds);

 private:
  void* display_ = nullptr;
  int opcode_ = 0;
  std::atomic<bool> running_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<double> presses_;
};

}  // namespace zomp::bench
