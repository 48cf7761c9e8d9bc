#include "host/web/canvas_picture.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/common/arrow_cursor.h"

namespace zomp::web {
namespace {

using common::PixelRect;
using common::ScreenPoint;
using Screen = std::vector<std::uint8_t>;

Screen filled(std::uint8_t colour) {
  return Screen(screenWidth * screenHeight, colour);
}

// The canvas as the page paints it: each area sent, from the picture's pixels.
struct Canvas {
  Screen pixels = filled(0);
  void paint(const CanvasPicture& picture, const std::vector<PixelRect>& areas) {
    for (const PixelRect& area : areas) {
      for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
          pixels[y * screenWidth + x] = picture.pixels()[y * screenWidth + x];
        }
      }
    }
  }
};

// The screen with the arrow drawn over it, as the canvas must show it.
Screen withArrow(Screen screen, ScreenPoint tip) {
  common::drawArrow(screen.data(), tip);
  return screen;
}

TEST(CanvasPicture, TheArrowAKeyPutIsDrawnOverTheScreenAndLeavesItAsItWas) {
  CanvasPicture picture;
  picture.clear();
  Canvas canvas;
  Screen screen = filled(6);
  canvas.paint(picture, picture.update(screen.data(), true, std::nullopt));
  EXPECT_EQ(canvas.pixels, screen) << "the screen without an arrow";

  // The arrow comes: only its area is sent.
  const ScreenPoint tip{300, 200};
  std::vector<PixelRect> areas = picture.update(screen.data(), false, tip);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0].left, 300);
  EXPECT_EQ(areas[0].bottom, 200 + common::arrowHeight);
  canvas.paint(picture, areas);
  EXPECT_EQ(canvas.pixels, withArrow(screen, tip));
  EXPECT_EQ(picture.arrow(), tip);

  // The game draws under the arrow: the screen's change shows, the arrow stays over it.
  for (int x = 295; x < 305; ++x) screen[205 * screenWidth + x] = 14;
  canvas.paint(picture, picture.update(screen.data(), true, tip));
  EXPECT_EQ(canvas.pixels, withArrow(screen, tip));

  // It moves: gone from where it was, drawn where it is; and at the edge, as far as it lies on
  // the screen.
  for (const ScreenPoint to : {ScreenPoint{100, 50}, ScreenPoint{635, 470}}) {
    canvas.paint(picture, picture.update(screen.data(), false, to));
    EXPECT_EQ(canvas.pixels, withArrow(screen, to)) << to.x << ',' << to.y;
  }

  // The mouse takes it back: the canvas shows the screen alone.
  canvas.paint(picture, picture.update(screen.data(), false, std::nullopt));
  EXPECT_EQ(canvas.pixels, screen);
  EXPECT_TRUE(picture.update(screen.data(), true, std::nullopt).empty()) << "nothing changed";
}

TEST(CanvasPicture, ClearedItIsBlackWithoutAnArrowWhateverItShowedBefore) {
  CanvasPicture picture;
  picture.clear();
  const Screen screen = filled(3);
  picture.update(screen.data(), true, ScreenPoint{10, 10});
  picture.clear();
  EXPECT_EQ(picture.arrow(), std::nullopt);
  EXPECT_EQ(Screen(picture.pixels(), picture.pixels() + screen.size()), filled(0));
  // A new canvas gets the whole screen again.
  Canvas canvas;
  canvas.paint(picture, picture.update(screen.data(), true, std::nullopt));
  EXPECT_EQ(canvas.pixels, screen);
}

}  // namespace
}  // namespace zomp::web
