#pragma once
// The mouse driver's four functions (reset, show, hide, read) and the blocking click wait.
// Showing and hiding are safe to repeat: cursorShown keeps the driver in step.
#include <cstdint>

namespace zomp {

void mouseReset();
void mouseShow();
void mouseHide();
bool cursorShown();
// Forgets the cursor flag as at load (cursor hidden), without asking the driver.
void forgetMouseCursor();
bool mouseButtonDown();
void mouseRead(std::int16_t& buttons, std::int16_t& x, std::int16_t& y);

// Shows the cursor, waits until every button is up, then until one is pressed.
void waitButtonPress();
// waitButtonPress, then reads the buttons and position of the press.
void waitClick(std::int16_t& buttons, std::int16_t& x, std::int16_t& y);

}  // namespace zomp
