#include "soak/robot_machine.h"

#include <algorithm>
#include <utility>

namespace zomp::soak {
namespace {

std::vector<script::Command> onlyWaiting(int milliseconds) {
  script::Command wait;
  wait.op = script::Op::wait;
  wait.milliseconds = milliseconds;
  return {wait};
}

}  // namespace

RobotMachine::RobotMachine(int startMilliseconds, int budgetMilliseconds, Player player)
    : ScriptHost(onlyWaiting(budgetMilliseconds), startMilliseconds), player_(std::move(player)) {}

void RobotMachine::ask() {
  if (player_) player_(*this);
}

bool RobotMachine::keyWaiting() {
  ScriptHost::keyWaiting();  // the clock moves on
  ask();
  return !keys_.empty();
}

std::uint8_t RobotMachine::takeKey() {
  if (keys_.empty()) return 0;
  const std::uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

MouseState RobotMachine::readMouse() {
  ScriptHost::readMouse();
  ask();
  MouseState answer = mouse_;
  answer.x = std::clamp(answer.x, 0, screenWidth - 1);
  answer.y = std::clamp(answer.y, 0, screenHeight - 1);
  return answer;
}

}  // namespace zomp::soak
