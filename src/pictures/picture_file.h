#pragma once
// Picture files: width x height bytes, one colour index per pixel, row by row from the top,
// no header. They are read again at every showing, each file at once, and drawn row by row.
#include <cstdint>
#include <string>
#include <string_view>

namespace zomp {

// A picture file as read for one showing: the bytes that its rows take of it.
class PictureFile {
 public:
  // Opens the file as any data file is opened, so that a missing file, a folder or a pipe in
  // its place stops the program with the file service's run-time error, and reads what
  // `width` x `height` pixels take of it.
  PictureFile(std::string_view fileName, int width, int height);

  // Row `row` of the picture, at (x, y): each pixel as PutRow puts it, a pixel of colour
  // `seeThrough` (noSeeThrough for none) left as it was. Past the file's end every pixel
  // reads as byte 26, the end-of-file byte.
  void drawRow(int x, int y, int row, int seeThrough) const;

 private:
  std::string bytes_;
  int width_;
  mutable std::string shortRow_;  // a row that the file's end cuts
};

void clearScreen(std::uint8_t colour);  // leaves the fill style solid in that colour
// Each row that is drawn is reported to the host (pictureRowDrawn), which may keep the
// original machine's pace with it.
void drawPicture(int x, int y, int width, int height, std::string_view fileName);
// The same, with the pixels of colour 0 see-through.
void drawPictureTransparent(int x, int y, int width, int height, std::string_view fileName);

}  // namespace zomp
