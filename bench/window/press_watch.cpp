/*
 * A thread with its own X connection stamps each raw button press on arrival and appends the time
 * to a list under the mutex. pressAfter() searches that list from the caller's thread, looking
 * again every millisecond until a press matches or the time is up.
 */
#include "press_watch.h"

#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

#include "glass_watch.h"

namespace zomp::bench {

PressWatch::PressWatch(const std::string& name) {
  Display* display = XOpenDisplay(name.c_str());
  if (!display) return;
  int event = 0, error = 0, major = 2, minor = 0;
  if (!XQueryExtension(display, "XInputExtension", &opcode_, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success) {
    XCloseDisplay(display);
    return;
  }
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawButtonPress);
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
  // The round trip ensures that the server has the event selection before the constructor returns,
  // so a press sent right afterwards is noted.
  XSync(display, False);
  display_ = display;
  running_ = true;
  thread_ = std::thread([this, display] {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (running_) {
      // Events may already sit in Xlib's queue, where poll() cannot see them, so the queue is
      // asked first. The 5 ms limit lets the loop notice a cleared running_ when no events come.
      if (XPending(display) == 0) {
        poll(&connection, 1, 5);
        continue;
      }
      XEvent e;
      XNextEvent(display, &e);
      const double seen = wallSeconds();
      if (e.xcookie.type == GenericEvent && e.xcookie.extension == opcode_ &&
          e.xcookie.evtype == XI_RawButtonPress) {
        std::lock_guard lock(mutex_);
        presses_.push_back(seen);
      }
    }
  });
}

PressWatch::~PressWatch() {
  running_ = false;
  if (thread_.joinable()) thread_.join();
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

double PressWatch::pressAfter(double since, double seconds) {
  const double end = wallSeconds() + seconds;
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      const auto found =
          std::find_if(presses_.begin(), presses_.end(), [&](double t) { return t > since; });
      if (found != presses_.end()) return *found;
    }
    // Tested after the search, so even a wait of 0 seconds looks once.
    if (wallSeconds() >= end) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace zomp::bench
