#include "host/sdl/display_link.h"

#include <SDL_syswm.h>

#include <cerrno>
// The connection to watch is the X server's; without X11 (on Windows) SDL's own wait serves.
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <poll.h>
#endif

namespace zomp::sdl {

void DisplayLink::attach(SDL_Window* window) {
  detach();
  window_ = window;
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    display_ = info.info.x11.display;
    xWindow_ = info.info.x11.window;
    fd_ = ConnectionNumber(info.info.x11.display);
  }
#endif
}

bool DisplayLink::setTitle(const std::string& title) const {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!display_) return false;
  Display* const display = static_cast<Display*>(display_);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const auto bytes = reinterpret_cast<const unsigned char*>(title.data());
  const int size = static_cast<int>(title.size());
  for (const Atom name : {XInternAtom(display, "_NET_WM_NAME", False), Atom{XA_WM_NAME}}) {
    XChangeProperty(display, xWindow_, name, utf8, 8, PropModeReplace, bytes, size);
  }
  XFlush(display);
  return true;
#else
  (void)title;
  return false;
#endif
}

void DisplayLink::detach() {
  window_ = nullptr;
  display_ = nullptr;
  xWindow_ = 0;
  fd_ = -1;
}

bool DisplayLink::readAlready() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  // Xlib reads events off the connection while it waits for other answers (a title, a size,
  // a sync after drawing); those sit in its queue with nothing left on the connection.
  if (display_) return XEventsQueued(static_cast<Display*>(display_), QueuedAlready) > 0;
#endif
  return false;
}

bool DisplayLink::mayHaveNews() const {
  if (fd_ < 0 || readAlready()) return true;
#if defined(SDL_VIDEO_DRIVER_X11)
  pollfd watched{fd_, POLLIN, 0};
  return poll(&watched, 1, 0) != 0;
#else
  return true;
#endif
}

void DisplayLink::waitUntil(std::chrono::steady_clock::time_point until) const {
  const auto left = until - std::chrono::steady_clock::now();
  if (left <= std::chrono::steady_clock::duration::zero()) return;
  const auto milliseconds =
      std::chrono::ceil<std::chrono::milliseconds>(left).count();  // SDL counts whole ones
  if (!window_) {  // no window, so no display: a plain sleep
    SDL_Delay(static_cast<Uint32>(milliseconds));
    return;
  }
  if (fd_ < 0) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
    // The wait leaves SDL's end-of-poll marker queued, which would end the next poll early.
    SDL_FlushEvent(SDL_POLLSENTINEL);
    return;
  }
#if defined(SDL_VIDEO_DRIVER_X11)
  // What SDL asked of the server without waiting for an answer (a new title, say) must not
  // lie in Xlib's buffer while we sleep.
  if (display_) XFlush(static_cast<Display*>(display_));
  if (readAlready()) return;
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
  const timespec timeout{static_cast<time_t>(nanoseconds / 1'000'000'000),
                         static_cast<long>(nanoseconds % 1'000'000'000)};
  pollfd watched{fd_, POLLIN, 0};
  ppoll(&watched, 1, &timeout, nullptr);  // a signal ends the sleep early; the caller looks
#endif
}

std::optional<Size> DisplayLink::windowSize() const {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (display_) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(static_cast<Display*>(display_), xWindow_, &attributes)) {
      return Size{attributes.width, attributes.height};
    }
  }
#endif
  if (!window_) return std::nullopt;
  Size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

}  // namespace zomp::sdl
