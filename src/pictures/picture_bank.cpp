#include "pictures/picture_bank.h"

#include <algorithm>
#include <cstddef>
#include <span>

#include "frame/game_files.h"
#include "frame/graphics.h"
#include "frame/heap.h"
#include "pictures/picture_file.h"

namespace zomp {

Image wheelImage[3][3];
Image lampImage[2];
Image ballImage[5];
Image digitImage[10];
Image stageImage[11];

namespace {

HeapMark bankMark = 0;

// Draws the picture in the top-left corner and captures the images of its strip in turn, each
// into a new heap block of `bytes`, the bank's own size of an image buffer (one image's width
// x height unless given), or of the size the image format needs when that is larger.
void cutStrip(const GamePicture& picture, std::span<Image> images, std::size_t bytes = 0) {
  const PictureStrip& strip = picture.strip;
  if (bytes == 0) bytes = static_cast<std::size_t>(strip.width) * strip.height;
  drawPicture(0, 0, picture.width, picture.height, picture.fileName());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int x1 = strip.x(static_cast<int>(i)), y1 = strip.y(static_cast<int>(i));
    const int x2 = x1 + strip.width - 1, y2 = y1 + strip.height - 1;
    std::uint8_t* buffer = heapAllocate(std::max(bytes, ImageSize(x1, y1, x2, y2)));
    GetImage(x1, y1, x2, y2, buffer);
    images[i] = buffer;
  }
}

}  // namespace

void loadPictureBank() {
  bankMark = heapMark();
  for (int pose = 0; pose < 3; ++pose) cutStrip(wheelPictures[pose], wheelImage[pose]);
  cutStrip(lampPicture, lampImage, 255);  // more than 15 x 15, as the bank has always had
  cutStrip(ballPicture, std::span(ballImage).subspan(1));
  cutStrip(digitPicture, digitImage);
  cutStrip(stagePicture, std::span(stageImage).subspan(1));
  clearScreen(0);
}

void releasePictureBank() {
  releaseHeapTo(bankMark);
  for (auto& poses : wheelImage) std::fill(std::begin(poses), std::end(poses), nullptr);
  std::fill(std::begin(lampImage), std::end(lampImage), nullptr);
  std::fill(std::begin(ballImage), std::end(ballImage), nullptr);
  std::fill(std::begin(digitImage), std::end(digitImage), nullptr);
  std::fill(std::begin(stageImage), std::end(stageImage), nullptr);
}

}  // namespace zomp
