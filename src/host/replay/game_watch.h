#pragma once
// What a host can see of the game without the game's help: its score and level, and its public
// state, the one that the scripted machine's `state` command shows. Where games begin and end
// the game tells (frame/notices.h).
#include <string>

namespace zomp::replay {

struct GameLook {
  int score = 0;
  int level = 0;
};

GameLook lookAtGame();

// The public state as one line of JSON.
std::string publicState();

}  // namespace zomp::replay
