#pragma once
// The board as the checks of play read it: the board variables and the board fields of the
// game loop's record, copied in one go. The board checks read nothing else, so a board that
// reads as it did when it passed them passes them again: at most questions nothing on the
// board has moved, and the comparison costs far less than the checks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "game/game_state.h"

namespace zomp::soak {

// Every field of a reading, once: X(type, name, where the game keeps it).
#define ZOMP_BOARD_READING_FIELDS(X)              \
  X(ColumnCells, columnCells, columnCells)        \
  X(QueueCounts, queueCount, queueCount)          \
  X(WheelSlots, wheels, state.wheels)             \
  X(BallColour, leftStore, leftStore)             \
  X(BallColour, rightStore, rightStore)           \
  X(std::uint8_t, rotationPhase, rotationPhase)   \
  X(std::uint8_t, rotatingColumn, rotatingColumn) \
  X(std::uint8_t, flashColumn, flashColumn)       \
  X(std::uint8_t, flashPhase, flashPhase)         \
  X(std::uint8_t, level, level)                   \
  X(std::uint8_t, levelPoints, levelPoints)       \
  X(bool, rotationLock, rotationLock)             \
  X(bool, incomingShown, state.incomingShown)     \
  X(std::int16_t, score, score)                   \
  X(std::uint16_t, dropSeconds, dropSeconds)      \
  X(std::uint16_t, dropHundredths, dropHundredths)

struct BoardReading {
#define ZOMP_BOARD_READING_FIELD(type, name, source) type name{};
  ZOMP_BOARD_READING_FIELDS(ZOMP_BOARD_READING_FIELD)
#undef ZOMP_BOARD_READING_FIELD
};

namespace reading {

// Arrays a word at a time (the last word overlapping the one before), folded, so that the
// compiler loads whole words where the game keeps them and calls nothing (memcmp would be a
// call, and a slow one under AddressSanitizer).
template <class T>
bool same(const T& a, const T& b) {
  if constexpr (std::is_array_v<T> && sizeof(T) >= sizeof(std::uint64_t)) {
    constexpr std::size_t word = sizeof(std::uint64_t);
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    std::uint64_t differ = 0;
    for (std::size_t at = 0; at < sizeof(T); at += word) {
      const std::size_t from = std::min(at, sizeof(T) - word);
      std::uint64_t u, v;
      std::memcpy(&u, x + from, word);
      std::memcpy(&v, y + from, word);
      differ |= u ^ v;
    }
    return differ == 0;
  } else if constexpr (std::is_array_v<T>) {
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    unsigned differ = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) differ |= x[i] ^ y[i];
    return differ == 0;
  } else {
    return a == b;
  }
}

}  // namespace reading

inline BoardReading readBoard(const GameState& state) {
  BoardReading board;
#define ZOMP_BOARD_READING_TAKE(type, name, source)                          \
  static_assert(std::is_same_v<type, std::remove_cvref_t<decltype(source)>>, \
                "a reading's field is of the type the game keeps it in");    \
  std::memcpy(&board.name, &(source), sizeof board.name);
  ZOMP_BOARD_READING_FIELDS(ZOMP_BOARD_READING_TAKE)
#undef ZOMP_BOARD_READING_TAKE
  return board;
}

// Whether the game's board reads as `board` does now; compared where the game keeps it, not
// through a fresh copy.
inline bool boardReadsAs(const BoardReading& board, const GameState& state) {
  bool same = true;
#define ZOMP_BOARD_READING_COMPARE(type, name, source) \
  same &= reading::same<type>(board.name, source);
  ZOMP_BOARD_READING_FIELDS(ZOMP_BOARD_READING_COMPARE)
#undef ZOMP_BOARD_READING_COMPARE
  return same;
}

}  // namespace zomp::soak
