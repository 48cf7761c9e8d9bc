#include "pictures/picture_bank.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "frame/data_files.h"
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

// A picture file that holds a row (across) or a column (down) of equal images.
struct Strip {
  std::string_view file;
  int fileWidth, fileHeight;
  enum { across, down } cut;
  int width, height;  // of one image
  std::size_t bytes;  // the bank's own size of an image buffer
};

// Draws the strip in the top-left corner and captures its images in turn, each into a new
// heap block of the bank's size, or of the size the image format needs when that is larger.
void cutStrip(const Strip& strip, std::span<Image> images) {
  drawPicture(0, 0, strip.fileWidth, strip.fileHeight, strip.file);
  int x1 = 0, y1 = 0;
  for (Image& image : images) {
    const int x2 = x1 + strip.width - 1, y2 = y1 + strip.height - 1;
    std::uint8_t* buffer = heapAllocate(std::max(strip.bytes, ImageSize(x1, y1, x2, y2)));
    GetImage(x1, y1, x2, y2, buffer);
    image = buffer;
    if (strip.cut == Strip::across) {
      x1 += strip.width;
    } else {
      y1 += strip.height;
    }
  }
}

}  // namespace

void loadPictureBank() {
  bankMark = heapMark();
  // Each strip: file, its width and height, how it is cut, one image's width and height,
  // the bytes of one image buffer.
  for (int pose = 0; pose < 3; ++pose) {
    const std::string_view file = dataFileNames[firstWheelPoseEntry + pose];
    cutStrip({file, 72, 216, Strip::down, 72, 72, 5184}, wheelImage[pose]);  // columns 0 to 2
  }
  cutStrip({"time.dta", 30, 15, Strip::across, 15, 15, 255}, lampImage);
  cutStrip({"sferes.dta", 22, 84, Strip::down, 21, 21, 441}, std::span(ballImage).subspan(1));
  cutStrip({"signs.dta", 160, 20, Strip::across, 16, 20, 320}, digitImage);
  cutStrip({"stages.dta", 41, 110, Strip::down, 41, 11, 451}, std::span(stageImage).subspan(1));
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
