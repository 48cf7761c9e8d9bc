#pragma once
// Where the table of the ten best draws its picture, names and scores, in screen pixels; the
// art generator rules the picture's name fields and score cells under these places.
#include <cstddef>

#include "frame/game_files.h"

namespace zomp {

// The table (top_ten.dta): its top-left corner and size.
inline constexpr int topTenX = 200;
inline constexpr int topTenY = 117;
inline constexpr int topTenWidth = topTenPicture.width;
inline constexpr int topTenHeight = topTenPicture.height;

// The rows of places 1 to 10, one below the other.
inline constexpr int topTenRowPitch = 23;

// A name's first character, top-left corner, in the row of `place`.
inline constexpr int topTenNameX = 231;
constexpr int topTenNameY(int place) {
  return 153 + topTenRowPitch * (place - 1);
}

// A score's digits, right-aligned: the last digit's left edge, and the digits' top.
inline constexpr int topTenLastDigitX = 379;
constexpr int topTenDigitY(int place) {
  return 150 + topTenRowPitch * (place - 1);
}

// The name editor: a name of up to this many characters, each in a cell this wide; the
// cursor runs down the next cell's middle column, and a character rubbed out is wiped from
// the name's top to this many rows below it.
inline constexpr std::size_t longestTypedName = 7;
inline constexpr int nameCellWidth = 10;
inline constexpr int nameCursorDx = 5;
inline constexpr int nameWipeDepth = 15;

}  // namespace zomp
