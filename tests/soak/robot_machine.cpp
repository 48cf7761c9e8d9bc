/*
 * Lets a player act at each poll of the scripted machine until a span of its virtual clock is used
 * up.
 */
#include "soak/robot_machine.h"

#include <utility>

namespace zomp::soak {

RobotMachine::RobotMachine(long long startMilliseconds, long long budgetMilliseconds,
                           Player player) {
  clockMs = startMilliseconds;
  const long long end = startMilliseconds + budgetMilliseconds;
  onPoll = [this, end, player = std::move(player)](script::ScriptHost&) {
    // Checked before the player acts, so a zero budget ends the run at the first poll.
    if (clockMs >= end) throw script::ScriptFinished{};
    player(*this);
  };
}

}  // namespace zomp::soak
