#pragma once
// The places on the screen where the game draws into our pictures.
#include <array>

namespace zomp::art {

struct Point {
  int x, y;
};

inline constexpr int ballSize = 21;
inline constexpr int wheelSize = 72;
inline constexpr int wheelTop = 204;
inline constexpr int wheelLeft(int column) {
  return 201 + 72 * column;
}
inline constexpr int ballX(int column) {
  return 226 + 72 * column;
}
inline constexpr int queueCellY(int cell) {
  return 183 - 21 * cell;
}  // cell 8 is the incoming
inline constexpr int firstFlashY = 290;
inline constexpr int secondFlashY = 340;
inline constexpr Point leftStore{179, 231};
inline constexpr Point rightStore{416, 231};
inline constexpr Point lampPlace{474, 107};
inline constexpr Point scoreField{452, 128};  // four digit cells of 16 x 20
inline constexpr Point stagePlace{483, 158};  // 41 x 11
inline constexpr int menuButton[4] = {85, 400, 115, 430};

// The ball's top-left corner in each wheel slot (top, left, bottom, right) for each pose
// (upright, 30 and 60 degrees): dx from the wheel's left edge and the screen y.
inline constexpr std::array<std::array<Point, 4>, 3> slotPositions = {{
    {{{24, 204}, {0, 231}, {25, 254}, {49, 231}}},
    {{{12, 208}, {3, 243}, {37, 252}, {47, 218}}},
    {{{4, 217}, {13, 251}, {46, 242}, {38, 208}}},
}};

// The ball picture is a disc of this radius about the centre of its 21 x 21 square.
inline constexpr double ballRadius = 9.6;

}  // namespace zomp::art
