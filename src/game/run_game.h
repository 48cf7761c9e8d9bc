#pragma once
// Plays games one after another until the player quits.
namespace zomp {

void runGame();

}  // namespace zomp
