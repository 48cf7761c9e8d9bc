#pragma once
// The window manager's close button for a window on an X server: WM_DELETE_WINDOW.
#include <string>

namespace zomp::windows {

// False when the X server cannot be reached.
bool closeWindow(const std::string& display, const std::string& window);

}  // namespace zomp::windows
