#pragma once
// Reads pixels off an X server's screen, as a camera on the glass would: a few chosen areas,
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

// An area of the X screen; a point is an area of one pixel.
struct Area {
  int x = 0, y = 0;
  int width = 1, height = 1;
};

struct Sighting {
  std::size_t area = 0;   // which watched area
  double seconds = 0;     // wall clock (seconds since the epoch) when the change was seen
  std::uint32_t rgb = 0;  // the colour of the area's top-left pixel after the change
};

class GlassWatch {
 public:
  explicit GlassWatch(const std::string& display);
  ~GlassWatch();
  GlassWatch(const GlassWatch&) = delete;
  GlassWatch& operator=(const GlassWatch&) = delete;

  bool ok() const { return display_ != nullptr; }
  std::uint32_t read(Point at) const;  // one read, now
  // The colours of an area's pixels, row by row, now (none when it cannot be read).
  std::vector<std::uint32_t> colours(const Area& area) const;
  // Watches the areas (screen coordinates) until stop(); the first read of each counts as
  // no change.
  void start(std::vector<Area> areas);
  std::vector<Sighting> stop();
  // The mean time from one read of all the areas to the next, in the last watch.
  double meanSweepSeconds() const { return meanSweep_; }

 private:
  // The area's pixels as the server has them now, and its top-left pixel's colour.
  std::string grab(const Area& area, std::uint32_t& corner) const;

  void* display_ = nullptr;
  std::vector<Area> areas_;
  std::atomic<bool> running_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Sighting> sightings_;
  double meanSweep_ = 0;
};

double wallSeconds();

}  // namespace zomp::bench
