/*
 * Pixels are fetched from the root window with XGetImage, either once for a caller or in a loop on
 * a thread. The loop compares each area's raw bytes with its previous fetch, so a change anywhere
 * in an area gives one sighting. stop() clears the flag that the loop tests once a sweep, joins
 * the thread and hands back what it gathered.
 */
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
  const std::vector<std::uint32_t> rgb = colours({at.x, at.y});
  return rgb.empty() ? 0 : rgb[0];
}

std::vector<std::uint32_t> GlassWatch::colours(const Area& area) const {
  Display* display = static_cast<Display*>(display_);
  XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width,
                            area.height, AllPlanes, ZPixmap);
  if (!image) return {};
  std::vector<std::uint32_t> rgb;
  for (int y = 0; y < area.height; ++y) {
    // The mask keeps the low 24 bits, so whatever a 32-bit pixel carries above them cannot upset a
    // comparison with a plain colour.
    for (int x = 0; x < area.width; ++x) rgb.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return rgb;
}

std::string GlassWatch::grab(const Area& area, std::uint32_t& corner) const {
  Display* display = static_cast<Display*>(display_);
  XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width,
                            area.height, AllPlanes, ZPixmap);
  if (!image) return {};
  corner = XGetPixel(image, 0, 0) & 0xFFFFFF;
  std::string pixels;
  // A row in the image may be padded up to bytes_per_line; copying only the pixels' bytes (21
  // pixels of 32 bits make 84) keeps padding from passing for a change.
  const int rowBytes = area.width * image->bits_per_pixel / 8;
  for (int y = 0; y < area.height; ++y) {
    pixels.append(image->data + std::size_t(y) * image->bytes_per_line, rowBytes);
  }
  XDestroyImage(image);
  return pixels;
}

void GlassWatch::start(std::vector<Area> areas) {
  areas_ = std::move(areas);
  sightings_.clear();
  running_ = true;
  thread_ = std::thread([this] {
    std::vector<std::string> last;
    std::uint32_t corner = 0;
    for (const Area& a : areas_) last.push_back(grab(a, corner));
    const timespec pause{0, 250'000};
    const double begun = wallSeconds();
    long sweeps = 0;
    for (; running_; ++sweeps) {
      for (std::size_t i = 0; i < areas_.size(); ++i) {
        std::string now = grab(areas_[i], corner);
        if (now == last[i]) continue;
        last[i] = std::move(now);
        std::lock_guard lock(mutex_);
        // The time is taken after the fetch, so a sighting never precedes its change.
        sightings_.push_back({i, wallSeconds(), corner});
      }
      nanosleep(&pause, nullptr);
    }
    // The mean includes the 0.25 ms pause: 6000 sweeps in 3 s give 0.0005.
    meanSweep_ = sweeps ? (wallSeconds() - begun) / sweeps : 0;
  });
}

std::vector<Sighting> GlassWatch::stop() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  return sightings_;
}

}  // namespace zomp::bench
