/*
 * Reads a picture's bytes into memory, then puts its rows on the screen one by one. Both draw
 * functions share one loop and differ only in the see-through colour; the file is closed again
 * before the first row is drawn.
 */
#include "pictures/picture_file.h"

#include <algorithm>

#include "frame/graphics.h"
#include "frame/host.h"
#include "frame/text_file.h"

namespace zomp {
namespace {

void drawFromFile(int x, int y, int width, int height, std::string_view fileName, int seeThrough) {
  const PictureFile picture(fileName, width, height);
  for (int row = 0; row < height; ++row) {
    picture.drawRow(x, y + row, row, seeThrough);
    // Reported with the full width, even where drawRow has clipped the row or skipped it.
    if (width > 0) host().pictureRowDrawn(width);
  }
}

}  // namespace

PictureFile::PictureFile(std::string_view fileName, int width, int height)
    : width_(std::max(width, 0)) {
  TextFile file = openForReading(fileName);
  ioCheck();
  bytes_ = readBytes(file, height > 0 ? static_cast<std::size_t>(width_) * height : 0);
  ioCheck();
  closeFile(file);
  ioCheck();
}

void PictureFile::drawRow(int x, int y, int row, int seeThrough) const {
  // Only the columns on the screen.
  const auto first = static_cast<int>(std::clamp(-static_cast<long long>(x), 0LL, 0LL + width_));
  // At x = -10 and width 30, columns 10 to 29 are drawn. A picture wholly off either side gives
  // first == last.
  const auto last = static_cast<int>(
      std::clamp(static_cast<long long>(screenWidth) - x, 0LL + first, 0LL + width_));
  if (first == last) return;
  const std::size_t start = static_cast<std::size_t>(row) * static_cast<std::size_t>(width_);
  const std::size_t from = start + static_cast<std::size_t>(first);
  const std::size_t to = start + static_cast<std::size_t>(last);
  const char* colours = bytes_.data() + std::min(from, bytes_.size());
  // The file ends before this row does: the row is filled with the end-of-file byte, then the
  // bytes that are there go over its start.
  if (to > bytes_.size()) {
    shortRow_.assign(static_cast<std::size_t>(last - first), static_cast<char>(endOfFileByte));
    if (from < bytes_.size()) std::copy(bytes_.begin() + from, bytes_.end(), shortRow_.begin());
    colours = shortRow_.data();
  }
  PutRow(x + first, y, reinterpret_cast<const std::uint8_t*>(colours), last - first, seeThrough);
}

void clearScreen(std::uint8_t colour) {
  SetFillStyle(solidFill, colour);
  Bar(0, 0, 639, 479);
}

void drawPicture(int x, int y, int width, int height, std::string_view fileName) {
  drawFromFile(x, y, width, height, fileName, noSeeThrough);
}

void drawPictureTransparent(int x, int y, int width, int height, std::string_view fileName) {
  drawFromFile(x, y, width, height, fileName, 0);
}

}  // namespace zomp
