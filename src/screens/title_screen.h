#pragma once
// The title: the logo with a head that turns a quarter at every click on it; a click on
// the start button ends the screen.
namespace zomp {

void showTitleScreen();

// Draws "head.dta" in one of its four motions (1 as stored, 2 a quarter turn clockwise,
// 3 mirrored top to bottom, 4 mirrored about the main diagonal).
void drawHead(int motion);

}  // namespace zomp
