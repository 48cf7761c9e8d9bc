#pragma once
// Where things stand on the board: top-left corners in screen pixels.
#include <cstdint>

#include "frame/game_files.h"
#include "input/hit_rect.h"

namespace zomp {

inline constexpr int wheelTop = 204;
inline constexpr int wheelSize = wheelPictures[0].strip.width;  // a square
inline constexpr int ballSize = ballPicture.strip.width;        // a square
inline constexpr int cellPitch = 21;
inline constexpr int incomingY = 15;
inline constexpr int firstFlashY = 290;
inline constexpr int secondFlashY = 340;
inline constexpr int storeY = 231;
inline constexpr int leftStoreX = 179;
inline constexpr int rightStoreX = 416;
inline constexpr int scoreY = 128;
inline constexpr int scoreLastDigitX = 500;
inline constexpr int stageX = 483;
inline constexpr int stageY = 158;
inline constexpr int lampX = 474;
inline constexpr int lampY = 107;

constexpr int wheelLeftX(int column) {
  return 201 + wheelSize * column;
}
constexpr int ballX(int column) {
  return 226 + wheelSize * column;
}
// A wheel's middle, where a click surely turns it.
constexpr ScreenPlace wheelCentre(int column) {
  return {wheelLeftX(column) + wheelSize / 2, wheelTop + wheelSize / 2};
}
constexpr int queueCellY(int cell) {
  return 183 - cellPitch * cell;
}  // cell 8: incomingY

// Wheel poses: upright, 30 and 60 degrees on the way counter-clockwise.
inline constexpr int uprightPose = 0;
inline constexpr int thirtyDegreePose = 1;
inline constexpr int sixtyDegreePose = 2;
inline constexpr int poseCount = 3;

// Where a click counts (strictly inside): the three wheels, the on-screen menu button and
// the two stores.
inline constexpr HitRect boardArea{201, wheelTop, 437, wheelTop + wheelSize};
inline constexpr HitRect menuButtonArea{85, 400, 115, 430};
inline constexpr HitRect leftStoreArea{152, 223, 191, 256};
inline constexpr HitRect rightStoreArea{422, 223, 466, 256};

// A ball's place in a wheel slot: dx from the wheel's left x, and an absolute screen y.
struct SlotPosition {
  std::int16_t dx;
  std::int16_t y;
};

// [pose][slot], slots 0 top, 1 left, 2 bottom, 3 right.
inline constexpr SlotPosition slotPositions[poseCount][4] = {
    {{24, 204}, {0, 231}, {25, 254}, {49, 231}},
    {{12, 208}, {3, 243}, {37, 252}, {47, 218}},
    {{4, 217}, {13, 251}, {46, 242}, {38, 208}},
};

}  // namespace zomp
