#pragma once
// Lines of the text console (code page 866) drawn on the 640 x 480 screen with the game's own
// 8 x 8 font, light grey on black. A line longer than the screen is wide goes on in the next
// row, so that no letter of the message is lost.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/host.h"

namespace zomp::sdl {

inline constexpr int consoleLineHeight = 16;
inline constexpr int consoleTightLineHeight = 8;  // when the rows do not fit at the height above
inline constexpr int consoleMargin = 8;
inline constexpr int consoleColumns = (screenWidth - 2 * consoleMargin) / 8;

// The rows the lines take: a line longer than consoleColumns breaks at its last space that
// fits (the space itself is not shown), or, where it has none, at the row's end, and goes on
// in the next row.
std::vector<std::string> consoleRows(const std::vector<std::string>& lines);

// Rows that do not fit even when tight leave out the first ones, as a scrolling console would:
// the last line, which says what to press, stays in view.
void drawConsoleLines(Screen& screen, const std::vector<std::string>& lines);

// A line of text (code page 866) in a black box with a light grey frame, in the middle of a
// screen of colour indexes, over what it shows.
void drawNote(std::uint8_t* pixels, std::string_view line);

}  // namespace zomp::sdl
