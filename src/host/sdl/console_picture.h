#pragma once
// Lines of the text console (code page 866) drawn on the 640 x 480 screen with the game's own
// 8 x 8 font, as a text screen of 80 columns would show them: light grey on black.
#include <string>
#include <vector>

#include "frame/host.h"

namespace zomp::sdl {

inline constexpr int consoleLineHeight = 16;
inline constexpr int consoleMargin = 8;

void drawConsoleLines(Screen& screen, const std::vector<std::string>& lines);

}  // namespace zomp::sdl
