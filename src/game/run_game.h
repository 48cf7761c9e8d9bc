#pragma once
// Plays games one after another until the player quits.
#include <functional>

namespace zomp {

struct GameState;

void runGame();

// The moments of play at which a watcher looks on: a game has just started (board reset and
// drawn), or a step of a pass of the loop has just been served.
enum class PlayMoment { gameStarted, mouseServed, rotationServed, dropCycleServed, passEnded };

// A watcher that sees the record and the game globals at every such moment: the long-play
// robots and the fuzz targets check the game's invariants there. None by default.
using PlayWatcher = std::function<void(const GameState&, PlayMoment)>;
void watchPlay(PlayWatcher watcher);

}  // namespace zomp
