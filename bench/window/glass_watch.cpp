#include "glass_watch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <time.h>

namespace zomp::bench {

double wallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

GlassWatch::GlassWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

GlassWatch::~GlassWatch() {
  if (running_) stop();
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

std::uint32_t GlassWatch::read(Point at) const {
  Display* display = static_cast<Display*>(display_);
  XImage* image =
      XGetImage(display, DefaultRootWindow(display), at.x, at.y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const std::uint32_t rgb = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return rgb;
}

void GlassWatch::start(std::vector<Point> points) {
  points_ = std::move(points);
  sightings_.clear();
  running_ = true;
  thread_ = std::thread([this] {
    std::vector<std::uint32_t> last;
    for (const Point& p : points_) last.push_back(read(p));
    const timespec pause{0, 250'000};
    while (running_) {
      for (std::size_t i = 0; i < points_.size(); ++i) {
        const std::uint32_t now = read(points_[i]);
        if (now == last[i]) continue;
        last[i] = now;
        std::lock_guard lock(mutex_);
        sightings_.push_back({i, wallSeconds(), now});
      }
      nanosleep(&pause, nullptr);
    }
  });
}

std::vector<Sighting> GlassWatch::stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  return sightings_;
}

}  // namespace zomp::bench
