/*
 * Plays by looking two quarter turns ahead on a private copy of the board, so that trying a move
 * never touches the running game. When called, the player first deals with the title, the Enter
 * key and a button still held, and only then reads the board. From that reading it empties a
 * store, clears a clogged board with Space or presses the wheel of the best turn found. Presses
 * and releases happen in separate calls, tied together by the times kept in the player.
 */
#include <algorithm>
#include <array>

#include "game/game_state.h"
#include "soak/players.h"
#include "support/screen_places.h"

namespace zomp::soak {
namespace {

// A copy of the board on which the robot tries its moves.
struct Board {
  BallColour wheels[columnCount][4];
  BallColour queues[columnCount][queueLength];
  int counts[columnCount];
  BallColour leftStore, rightStore;
};

Board boardNow(const GameState& state) {
  Board b{};
  for (int c = 0; c < columnCount; ++c) {
    std::copy(std::begin(state.wheels[c]), std::end(state.wheels[c]), b.wheels[c]);
    std::copy(columnCells[c], columnCells[c] + queueLength, b.queues[c]);
    b.counts[c] = queueCount[c];
  }
  b.leftStore = leftStore;
  b.rightStore = rightStore;
  return b;
}

// Wheel 0 takes colour 1, wheel 1 colour 2 and wheel 2 colour 3; colour 4 goes into any wheel.
bool sorts(int column, BallColour ball) {
  return ball == column + 1 || ball == 4;
}

// Moves a ball only into an empty slot, so a blocked ball stays where it is and none is
// overwritten.
void pass(BallColour& from, BallColour& to) {
  if (from != 0 && to == 0) std::swap(from, to);
}

// One quarter turn and the moves after it; returns the balls sorted.
int turn(Board& b, int column, bool clockwise) {
  BallColour(&w)[4] = b.wheels[column];
  // The wheel is a reference into the board, so the old slots must be saved before they are
  // overwritten.
  const BallColour old[4] = {w[0], w[1], w[2], w[3]};
  if (clockwise) {
    w[0] = old[1], w[1] = old[2], w[2] = old[3], w[3] = old[0];
  } else {
    w[0] = old[3], w[1] = old[0], w[2] = old[1], w[3] = old[2];
  }
  for (int c = 0; c < columnCount; ++c) {
    // Every column is refilled, not just the turned one. With a queue of 2, 3, 1 and an empty top
    // slot, 2 drops in, 3 and 1 move up, and the count falls to 2.
    if (b.counts[c] > 0 && b.wheels[c][topSlot] == 0) {
      b.wheels[c][topSlot] = b.queues[c][0];
      std::copy(b.queues[c] + 1, b.queues[c] + queueLength, b.queues[c]);
      b.queues[c][queueLength - 1] = 0;
      --b.counts[c];
    }
  }
  // The left pass, the sorting and the right pass run in this order, and each sees the slots the
  // step before left.
  pass(w[leftSlot], column == 0 ? b.leftStore : b.wheels[column - 1][rightSlot]);
  int sorted = 0;
  if (sorts(column, w[bottomSlot])) {
    w[bottomSlot] = 0;
    sorted = 1;
  }
  pass(w[rightSlot], column == 2 ? b.rightStore : b.wheels[column + 1][leftSlot]);
  return sorted;
}

// What a board promises: balls already in a wheel that takes them, short queues.
double promise(const Board& b) {
  double value = 0;
  for (int c = 0; c < columnCount; ++c) {
    for (int s = 0; s < 4; ++s) {
      if (b.wheels[c][s] != 0) value += sorts(c, b.wheels[c][s]) ? 1.0 : -0.4;
    }
    // The extra 3 makes long queues stand out: 5 balls cost 3.0, 6 cost 6.6.
    value -= 0.6 * b.counts[c] + (b.counts[c] >= 6 ? 3.0 : 0.0);
  }
  return value;
}

struct Move {
  int column = 1;
  bool clockwise = false;
  double value = -1e9;
  int sorted = 0;
};

Move bestMove(const Board& start) {
  Move best;
  // The number packs column and direction: 3 is column 1 clockwise, 4 is column 2 the other way.
  for (int first = 0; first < 6; ++first) {
    Board one = start;
    const int sortedFirst = turn(one, first / 2, first % 2 == 1);
    double bestAfter = -1e9;
    int sortedAfter = 0;
    for (int second = 0; second < 6; ++second) {
      Board two = one;
      const int s = turn(two, second / 2, second % 2 == 1);
      const double v = 9.0 * s + promise(two);
      if (v > bestAfter) bestAfter = v, sortedAfter = s;
    }
    // A ball sorted by the first turn earns 10 and one by the second 9, so sorting sooner wins
    // when the rest is equal.
    const double value = 10.0 * sortedFirst + bestAfter;
    if (value > best.value) {
      best = {first / 2, first % 2 == 1, value, sortedFirst + sortedAfter};
    }
  }
  return best;
}

}  // namespace

void SortingPlayer::operator()(RobotMachine& machine) {
  const long long now = machine.now();
  const GameState* state = runningGameState();
  if (state == nullptr) {  // the title: its start
    if (now >= nextAt_ && !machine.buttonHeld()) {
      machine.press(1, testing::startButton.x, testing::startButton.y);
      releaseAt_ = now + 50;
      nextAt_ = now + 500;
    }
    if (releaseAt_ >= 0 && now >= releaseAt_) machine.release(), releaseAt_ = -1;
    return;
  }
  // Enter does nothing on the board, and closes the lose screen and the name entry.
  if (now >= enterAt_) {
    if (!machine.keysPending()) machine.type(13);
    enterAt_ = now + 1500;
  }
  if (machine.buttonHeld()) {
    // Held until the game has taken the press: a rotation runs, or the store has given.
    if (rotationLock || now >= releaseAt_) machine.release(), releaseAt_ = -1;
    return;
  }
  if (rotationLock || now < nextAt_) return;
  nextAt_ = now + 5;
  const Board board = boardNow(*state);
  if (board.leftStore != 0 && board.wheels[0][leftSlot] == 0) {
    machine.press(1, testing::leftStore.x, testing::leftStore.y);
    releaseAt_ = now + 20;
    return;
  }
  if (board.rightStore != 0 && board.wheels[2][rightSlot] == 0) {
    machine.press(1, testing::rightStore.x, testing::rightStore.y);
    releaseAt_ = now + 20;
    return;
  }
  const Move move = bestMove(board);
  const int queued = board.counts[0] + board.counts[1] + board.counts[2];
  // Here move.sorted covers both turns, so Space is pressed only when neither sorts a ball.
  if (level < 8 && move.sorted == 0 && queued >= 10 && !machine.keysPending()) {
    machine.type(32);  // a clogged board: clear the wheels
    nextAt_ = now + 100;
    return;
  }
  const ScreenPlace wheel = testing::wheel(move.column);
  machine.press(move.clockwise ? 2 : 1, wheel.x, wheel.y);
  // The latest release; a rotation that starts sooner ends the press sooner.
  releaseAt_ = now + 200;
}

}  // namespace zomp::soak
