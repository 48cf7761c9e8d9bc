#pragma once
// Reads pixels off an X server's screen, as a camera on the glass would: a few chosen points,
// read again and again on a thread of their own, every change recorded with the wall-clock
// time at which it was seen.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zomp::bench {

struct Point {
  int x = 0;
  int y = 0;
};

struct Sighting {
  std::size_t point = 0;  // which watched point
  double seconds = 0;     // wall clock (seconds since the epoch) when the change was seen
  std::uint32_t rgb = 0;  // the colour it changed to
};

class GlassWatch {
 public:
  explicit GlassWatch(const std::string& display);
  ~GlassWatch();
  GlassWatch(const GlassWatch&) = delete;
  GlassWatch& operator=(const GlassWatch&) = delete;

  bool ok() const { return display_ != nullptr; }
  std::uint32_t read(Point at) const;  // one read, now
  // Watches the points (screen coordinates) until stop(); the first read of each counts as
  // no change.
  void start(std::vector<Point> points);
  std::vector<Sighting> stop();

 private:
  void* display_ = nullptr;
  std::vector<Point> points_;
  std::atomic<bool> running_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Sighting> sightings_;
};

double wallSeconds();

}  // namespace zomp::bench
