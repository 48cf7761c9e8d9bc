#pragma once
// The help picture, closed by a click.
namespace zomp {

void showHelpScreen();

}  // namespace zomp
