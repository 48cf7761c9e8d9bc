#pragma once
// Picture files: width x height bytes, one colour index per pixel, row by row from the top,
// no header. They are read again at every showing and drawn pixel by pixel as they are read.
#include <cstdint>
#include <string_view>

namespace zomp {

void clearScreen(std::uint8_t colour);  // leaves the fill style solid in that colour
void drawPicture(int x, int y, int width, int height, std::string_view fileName);
void drawPictureTransparent(int x, int y, int width, int height, std::string_view fileName);

}  // namespace zomp
