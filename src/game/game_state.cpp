#include "game/game_state.h"

#include <cstddef>

#include "game/board_drawing.h"

namespace zomp {

#define ZOMP_DEFINE_BOARD_VARIABLE(type, name, atLoad, atNewGame) type name = atLoad;
ZOMP_BOARD_VARIABLES(ZOMP_DEFINE_BOARD_VARIABLE)
#undef ZOMP_DEFINE_BOARD_VARIABLE

// Level 1 keeps the 4 s of the reset; the second table counts hundredths (3.07 s at level 2).
const std::uint16_t levelDropSeconds[maxLevel + 1] = {4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1};
const std::uint16_t levelDropHundredths[maxLevel + 1] = {0, 0, 7, 4, 1, 8, 5, 2, 9, 6, 3};

namespace {

const GameState* running = nullptr;

// The value of every board variable at load, for the reset to put back.
#define ZOMP_BOARD_VALUE_AT_LOAD(type, name, atLoad, atNewGame) const type name##AtLoad = atLoad;
ZOMP_BOARD_VARIABLES(ZOMP_BOARD_VALUE_AT_LOAD)
#undef ZOMP_BOARD_VALUE_AT_LOAD

enum class AtNewGame { reset, kept };

template <typename T>
void restore(T& variable, const T& atLoad) {
  variable = atLoad;
}
template <typename T, std::size_t N>
void restore(T (&variable)[N], const T (&atLoad)[N]) {
  for (std::size_t i = 0; i < N; ++i) restore(variable[i], atLoad[i]);
}

}  // namespace

void newGameReset(GameState& state) {
#define ZOMP_RESET_BOARD_VARIABLE(type, name, atLoad, atNewGame) \
  if constexpr (AtNewGame::atNewGame == AtNewGame::reset) restore(name, name##AtLoad);
  ZOMP_BOARD_VARIABLES(ZOMP_RESET_BOARD_VARIABLE)
#undef ZOMP_RESET_BOARD_VARIABLE
  for (int column = 0; column < columnCount; ++column) clearWheel(state, column);
  state.incomingShown = false;
}

const GameState* runningGameState() {
  return running;
}
void setRunningGameState(const GameState* state) {
  running = state;
}

}  // namespace zomp
