#pragma once
// What a host can see of the game without the game's help: its public state, the one that
// the scripted machine's `state` command shows. A game begins when the board stands fresh
// (empty, no points, level 1, no drop a few seconds ahead) after it stood otherwise.
#include <string>

namespace zomp::replay {

struct GameLook {
  bool resetLook = false;  // in play, with the board as a new game sets it up
  bool fresh = false;      // and no drop due soon: a game has just been set up
  int score = 0;
  int level = 0;
  bool lost = false;  // a column is full: the game was lost
};

// `clock`: the time of day now, in hundredths since midnight.
GameLook lookAtGame(int clock);

// The public state as one line of JSON.
std::string publicState();

}  // namespace zomp::replay
