#include "soak/players.h"

namespace zomp::soak {

void RandomPlayer::click(RobotMachine& machine) {
  static constexpr int masks[] = {1, 1, 1, 2, 2, 2, 3, 4};
  const int buttons = masks[below(8)];
  int x, y;
  const int where = below(100);
  if (where < 50) {  // the wheels, edges included
    x = between(200, 438);
    y = between(203, 277);
  } else if (where < 62) {  // the stores
    const bool left = below(2) == 0;
    x = left ? between(152, 191) : between(422, 466);
    y = between(223, 256);
  } else if (where < 66) {  // the menu button
    x = between(85, 115);
    y = between(400, 430);
  } else if (where < 78) {  // the menu's items
    x = between(82, 113);
    y = between(257, 397);
  } else if (where < 84) {  // the title's start and its head
    x = between(260, 400);
    y = between(170, 310);
  } else {
    x = between(-20, 660);
    y = between(-20, 500);
  }
  machine.press(buttons, x, y);
  // Mostly a quick click; sometimes held across several rotations.
  releaseAt_ = machine.now() + (below(5) == 0 ? between(300, 3000) : between(20, 120));
}

void RandomPlayer::key(RobotMachine& machine) {
  const int what = below(100);
  if (what < 40) {
    machine.type(32);
  } else if (what < 42) {
    machine.type(27);
  } else if (what < 60) {
    machine.type(13);
  } else if (what < 65) {
    machine.type(8);
  } else if (what < 85) {
    machine.type(static_cast<std::uint8_t>(between('A', 'z')));
  } else if (what < 95) {
    machine.type(static_cast<std::uint8_t>(between(128, 175)));  // Cyrillic in code page 866
  } else {
    machine.type(0);  // an extended key: its scan code follows, Space's and Esc's included
    static constexpr std::uint8_t scanCodes[] = {72, 75, 77, 80, 59, 32, 27, 1};
    machine.type(scanCodes[below(8)]);
  }
}

void RandomPlayer::operator()(RobotMachine& machine) {
  const long long now = machine.now();
  if (releaseAt_ >= 0 && now >= releaseAt_) {
    machine.release();
    releaseAt_ = -1;
  }
  if (now < nextAt_) return;
  const int what = below(100);
  if (what < 60) {
    if (releaseAt_ < 0) click(machine);
  } else if (what < 95) {
    key(machine);
  } else {
    nextAt_ = now + between(1000, 30000);  // a pause
    return;
  }
  nextAt_ = now + between(10, 400);
}

}  // namespace zomp::soak
