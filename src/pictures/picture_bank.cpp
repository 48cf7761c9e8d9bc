#include "pictures/picture_bank.h"

#include <algorithm>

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

// Takes the rectangle into a new heap block of the bank's own size, or of the size the
// image format needs when that is larger.
Image capture(int x1, int y1, int x2, int y2, std::size_t bytes) {
  std::uint8_t* buffer = heapAllocate(std::max(bytes, ImageSize(x1, y1, x2, y2)));
  GetImage(x1, y1, x2, y2, buffer);
  return buffer;
}

}  // namespace

void loadPictureBank() {
  bankMark = heapMark();
  const char* wheelFiles[3] = {"kol_gor.dta", "kol_30.dta", "kol_60.dta"};
  for (int pose = 0; pose < 3; ++pose) {
    drawPicture(0, 0, 72, 216, wheelFiles[pose]);
    for (int column = 0; column < 3; ++column) {
      wheelImage[pose][column] = capture(0, 72 * column, 71, 72 * column + 71, 5184);
    }
  }
  drawPicture(0, 0, 30, 15, "time.dta");
  for (int i = 0; i < 2; ++i) lampImage[i] = capture(15 * i, 0, 15 * i + 14, 14, 255);
  drawPicture(0, 0, 22, 84, "sferes.dta");
  for (int colour = 1; colour <= 4; ++colour) {
    const int top = 21 * (colour - 1);
    ballImage[colour] = capture(0, top, 20, top + 20, 441);
  }
  drawPicture(0, 0, 160, 20, "signs.dta");
  for (int d = 0; d < 10; ++d) digitImage[d] = capture(16 * d, 0, 16 * d + 15, 19, 320);
  drawPicture(0, 0, 41, 110, "stages.dta");
  for (int level = 1; level <= 10; ++level) {
    const int top = 11 * (level - 1);
    stageImage[level] = capture(0, top, 40, top + 10, 451);
  }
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
