#include "pictures/picture_file.h"

#include "frame/graphics.h"
#include "frame/host.h"
#include "frame/text_file.h"

namespace zomp {
namespace {

void drawFromFile(int x, int y, int width, int height, std::string_view fileName, bool skipBlack) {
  TextFile file = openForReading(fileName);
  ioCheck();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::uint8_t colour = readChar(file);
      ioCheck();
      if (!(skipBlack && colour == 0)) PutPixel(x + column, y + row, colour);
    }
    if (width > 0) host().pictureRowDrawn(width);
  }
  closeFile(file);
  ioCheck();
}

}  // namespace

void clearScreen(std::uint8_t colour) {
  SetFillStyle(solidFill, colour);
  Bar(0, 0, 639, 479);
}

void drawPicture(int x, int y, int width, int height, std::string_view fileName) {
  drawFromFile(x, y, width, height, fileName, false);
}

void drawPictureTransparent(int x, int y, int width, int height, std::string_view fileName) {
  drawFromFile(x, y, width, height, fileName, true);
}

}  // namespace zomp
