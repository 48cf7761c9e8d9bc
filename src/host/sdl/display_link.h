#pragma once
// What the window needs of the display server beneath SDL: the connection to sleep on until
// it has news, and the window's real size (without a window manager, full screen may be
// refused while SDL believes it granted). Where SDL gives no such access (another video
// driver), SDL's own wait and sizes stand in; with no window attached, waiting is a sleep.
#include <SDL.h>

#include <chrono>
#include <optional>
#include <string>

#include "host/common/output_rect.h"

namespace zomp::sdl {
using common::Size;

class DisplayLink {
 public:
  void attach(SDL_Window* window);
  void detach();

  // True when the connection may hold events that SDL has not read yet (always true where
  // the connection cannot be watched).
  bool mayHaveNews() const;
  // Sleeps until the display has news or `until` has come.
  void waitUntil(std::chrono::steady_clock::time_point until) const;
  // The window's size as the display server has it.
  std::optional<Size> windowSize() const;
  // Names the window `title` (UTF-8) on an X server, both the name window managers read and
  // the older one; false where there is none. SDL does it only in a UTF-8 locale, and the
  // game sets none.
  bool setTitle(const std::string& title) const;

 private:
  bool readAlready() const;

  SDL_Window* window_ = nullptr;
  void* display_ = nullptr;  // the X connection, when the window is on an X server
  unsigned long xWindow_ = 0;
  int fd_ = -1;
};

}  // namespace zomp::sdl
