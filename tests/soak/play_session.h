#pragma once
// Runs the whole program again and again in this process on the robot's machine, from the
// state at load each time, with the invariants checked at every moment of play.
#include <filesystem>
#include <string>

#include "soak/play_checks.h"
#include "soak/robot_machine.h"

namespace zomp::soak {

// A fresh working directory with the game's pictures (and no table yet), current while it
// lives.
class PlayDirectory {
 public:
  explicit PlayDirectory(const std::filesystem::path& gameDirectory);
  ~PlayDirectory();
  PlayDirectory(const PlayDirectory&) = delete;
  PlayDirectory& operator=(const PlayDirectory&) = delete;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

struct RunEnd {
  int exitCode = 0;    // the program's, when it ended by itself
  bool ended = false;  // the program ended (quit, or a stop) rather than being stopped
};

// One run: resetProgramState(), then the program from start-up with the checker watching at
// every moment of play and, between them, at every question to the machine.
// Stops with EnoughPlayed once `checker` has seen `gameLimit` games played to their end.
RunEnd playOnce(PlayChecker& checker, Player player, int startMilliseconds, int budgetMilliseconds,
                long long gameLimit);

// "HH:MM:SS" as milliseconds since midnight.
int clockAt(int hour, int minute, int second);

}  // namespace zomp::soak
