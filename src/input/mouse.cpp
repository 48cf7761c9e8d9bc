/*
 * Passes the mouse calls on to the host. One flag remembers whether the cursor was last shown or
 * hidden, so that a repeated show or hide does not reach the host again.
 */
#include "input/mouse.h"

#include "frame/host.h"

namespace zomp {
namespace {
bool shown = false;  // the driver hides its cursor when it is reset
}

void mouseReset() {
  host().resetMouse();
}

void mouseShow() {
  if (shown) return;
  host().setCursorVisible(true);
  shown = true;
}

void mouseHide() {
  if (!shown) return;
  host().setCursorVisible(false);
  shown = false;
}

bool cursorShown() {
  return shown;
}

void forgetMouseCursor() {
  shown = false;
}

bool mouseButtonDown() {
  return host().readMouse().buttons != 0;
}

void mouseRead(std::int16_t& buttons, std::int16_t& x, std::int16_t& y) {
  const MouseState state = host().readMouse();
  buttons = static_cast<std::int16_t>(state.buttons);
  x = static_cast<std::int16_t>(state.x);
  y = static_cast<std::int16_t>(state.y);
}

void waitButtonPress() {
  mouseShow();
  // A button still held from an earlier click has to come up first, or it would count at once as
  // the new press.
  while (mouseButtonDown()) {
  }
  while (!mouseButtonDown()) {
  }
}

void waitClick(std::int16_t& buttons, std::int16_t& x, std::int16_t& y) {
  waitButtonPress();
  mouseRead(buttons, x, y);
}

}  // namespace zomp
