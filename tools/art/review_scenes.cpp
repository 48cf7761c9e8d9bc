/*
 * Builds two screens by copying whole pictures and strip images onto a canvas at the positions in
 * the geometry headers. The pictures come from a map keyed by file name, and a name absent from it
 * makes the lookup throw. Later copies cover earlier ones, so the order of drawing is part of each
 * scene.
 */
#include "review_scenes.h"

#include "frame/game_files.h"
#include "frame/host.h"
#include "geometry.h"
#include "screens/menu_geometry.h"
#include "screens/top_ten_geometry.h"

namespace zomp::art {
namespace {

// A piece of a bank picture, as the game captures it.
Canvas piece(const Canvas& picture, int x, int y, int width, int height) {
  Canvas out(width, height);
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) out.set(c, r, picture.at(x + c, y + r));
  }
  return out;
}

// Image `i` of a bank picture's strip, as the game captures it.
Canvas image(const std::map<std::string, Canvas>& pictures, const GamePicture& file, int i) {
  const PictureStrip& strip = file.strip;
  return piece(pictures.at(std::string(file.name)), strip.x(i), strip.y(i), strip.width,
               strip.height);
}

// The reference points into the map, so it must not outlive it.
const Canvas& whole(const std::map<std::string, Canvas>& pictures, const GamePicture& file) {
  return pictures.at(std::string(file.name));
}

// Merges colour indices bit by bit instead of replacing them. Black (0) in the image leaves the
// screen as it was, and a colour arrives unchanged only over black: 4 over 0 stays 4, but 4 over 8
// becomes 12.
void putOr(Canvas& screen, const Canvas& image, int x, int y) {
  for (int r = 0; r < image.height(); ++r) {
    for (int c = 0; c < image.width(); ++c) {
      screen.set(x + c, y + r, screen.at(x + c, y + r) | image.at(c, r));
    }
  }
}

}  // namespace

Canvas boardInPlay(const std::map<std::string, Canvas>& pictures) {
  Canvas screen(screenWidth, screenHeight);
  screen.blit(whole(pictures, boardPicture), 0, 0, boardPicture.transparent);
  auto ball = [&](int colour) { return image(pictures, ballPicture, colour - 1); };
  // Ball colours 1 to 4 by slot, 0 for an empty one. The strip counts from 0, so colour 4 is image
  // 3.
  const int wheelBalls[3][4] = {{1, 4, 0, 2}, {3, 0, 2, 1}, {0, 3, 1, 0}};
  for (int column = 0; column < 3; ++column) {
    // Taking the column as the pose shows each pose once. The pose picks the wheel picture and
    // also the slot corners, so both must use the same value or the balls miss their slots.
    const int pose = column;
    screen.blit(image(pictures, wheelPictures[pose], column), wheelLeftX(column), wheelTop);
    for (int slot = 0; slot < 4; ++slot) {
      if (!wheelBalls[column][slot]) continue;
      const Point corner = slotCorner(pose, slot);
      putOr(screen, ball(wheelBalls[column][slot]), wheelLeftX(column) + corner.x,
            wheelTop + corner.y);
    }
  }
  // The first 0 ends a queue, and entries left out are 0 too: five, three and seven balls here.
  const int queues[3][8] = {{2, 3, 1, 4, 2, 0}, {1, 1, 3, 0}, {2, 4, 3, 1, 1, 2, 3, 0}};
  for (int column = 0; column < 3; ++column) {
    for (int cell = 0; cell < 8 && queues[column][cell]; ++cell) {
      screen.blit(ball(queues[column][cell]), ballX(column), queueCellY(cell));
    }
    screen.blit(ball(column + 1), ballX(column), incomingY);
  }
  screen.blit(ball(3), leftStore.x, leftStore.y);
  screen.blit(ball(1), ballX(1), firstFlashY);
  const int digits[4] = {0, 2, 4, 7};
  for (int i = 0; i < 4; ++i) {
    screen.blit(image(pictures, digitPicture, digits[i]), scoreField.x + digitWidth * i,
                scoreField.y);
  }
  screen.blit(image(pictures, stagePicture, 2), stagePlace.x, stagePlace.y);
  screen.blit(image(pictures, lampPicture, 0), lampPlace.x, lampPlace.y);
  // Drawn last, so that it lies over the board and everything put on it.
  screen.blit(whole(pictures, menuPicture), menuX, menuY, menuPicture.transparent);
  return screen;
}

// The top ten as the game fills it: names in black, scores right-aligned, and the name
// editor's cursor in the first row.
Canvas topTenInUse(const std::map<std::string, Canvas>& pictures) {
  // The canvas is only as large as the table, so screen positions have topTenX or topTenY taken
  // off.
  Canvas screen(topTenWidth, topTenHeight);
  screen.blit(whole(pictures, topTenPicture), 0, 0);
  // The first name stays empty because the half-typed one is written there below.
  const char* names[10] = {"",      "Anna", "Boris", "Vera", "Gleb",
                           "Dasha", "Egor", "Zoya",  "Ivan", "Kira"};
  const int scores[10] = {1234, 980, 815, 700, 512, 433, 250, 99, 42, 0};
  const int nameX = topTenNameX - topTenX;
  for (int k = 0; k < 10; ++k) {
    const int place = k + 1;
    screen.text(nameX, topTenNameY(place) - topTenY, names[k], 0);
    // Placed from the last digit leftwards: in 1234 the 1 lies three digit widths left of the last
    // place and the 4 right on it. A score of 0 still shows one digit.
    const std::string digits = std::to_string(scores[k]);
    for (std::size_t j = 0; j < digits.size(); ++j) {
      const int x =
          topTenLastDigitX - digitWidth * static_cast<int>(digits.size() - 1 - j) - topTenX;
      screen.blit(image(pictures, digitPicture, digits[j] - '0'), x, topTenDigitY(place) - topTenY);
    }
  }
  // "Зоя" typed so far, the cursor in the next cell.
  screen.text(nameX, topTenNameY(1) - topTenY, cp("Зоя"), 0);
  // Three cells along, one for each letter typed; the cursor is a line one pixel wide and ten
  // high, its upper six pixels white and the lower four dark grey.
  const int cursorX = nameX + 3 * nameCellWidth + nameCursorDx;
  for (int s = 1; s <= 10; ++s) screen.set(cursorX, topTenNameY(1) + s - topTenY, s <= 6 ? 15 : 8);
  return screen;
}

}  // namespace zomp::art
