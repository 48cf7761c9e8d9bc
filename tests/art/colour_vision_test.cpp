// The balls, and the wheels that take them, tell apart in every colour vision: under a
// simulation of protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes,
// 2009, full severity), and in lightness alone, every two of them differ by a measured
// amount on enough pixels to be seen at 1x, not only in their hue.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "art/picture_reader.h"
#include "colour_vision.h"
#include "frame/palette.h"
#include "game/board_geometry.h"

namespace zomp::testing {
namespace {

// Normal vision, the three dichromacies, and lightness alone: what is left when no hue
// is seen at all.
struct Vision {
  const char* name;
  const art::Dichromacy* dichromacy;  // nullptr: normal colour vision
  bool lightness;
};

const Vision visions[] = {
    {"normal vision", nullptr, false},
    {art::dichromacies[0].name, &art::dichromacies[0], false},
    {art::dichromacies[1].name, &art::dichromacies[1], false},
    {art::dichromacies[2].name, &art::dichromacies[2], false},
    {"lightness alone", nullptr, true},
};

struct Lab {
  double l, a, b;
};

// A palette colour as the vision sees it, in CIELAB (D65 white).
Lab seen(const Vision& vision, std::uint8_t colour) {
  const Rgb rgb = standardPalette[colour & 15];
  const art::LinearRgb c =
      vision.dichromacy ? art::seenBy(*vision.dichromacy, rgb) : art::toLinear(rgb);
  const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
  const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
  const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
  auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  const Lab lab{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
  return vision.lightness ? Lab{lab.l, 0, 0} : lab;
}

double difference(const Lab& p, const Lab& q) {
  return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// Pixels where the two pictures differ clearly: by 20 units of CIELAB, far above the
// smallest difference the eye sees between large patches (about 2.3), as the marks are
// small and seen at 1x.
constexpr double clearly = 20;

int clearlyDifferentPixels(const Vision& vision, const Picture& p, const Picture& q) {
  int count = 0;
  for (std::size_t i = 0; i < p.bytes.size(); ++i) {
    count += difference(seen(vision, p.bytes[i]), seen(vision, q.bytes[i])) >= clearly;
  }
  return count;
}

// A mark must cover at least as many pixels as a dot five pixels across.
constexpr int enoughPixels = 20;

Picture ball(int colour) {
  return readImage(ballPicture, colour - 1);
}

TEST(ColourVision, EveryTwoBallsDifferClearlyInEveryVision) {
  const char* const names[5] = {"", "left", "middle", "right", "joker"};
  for (const Vision& vision : visions) {
    for (int a = 1; a <= 4; ++a) {
      for (int b = a + 1; b <= 4; ++b) {
        EXPECT_GE(clearlyDifferentPixels(vision, ball(a), ball(b)), enoughPixels)
            << names[a] << " and " << names[b] << " ball in " << vision.name;
      }
    }
  }
}

TEST(ColourVision, EveryTwoWheelHubsDifferClearlyInEveryVision) {
  // The hub in the middle of each upright wheel carries the mark of the wheel's balls; the
  // square round it, clear of the four ball places, tells the wheels apart by itself.
  const Picture wheels = readPicture(wheelPictures[uprightPose]);
  int hubX = 0, hubY = 0;
  for (const SlotPosition& slot : slotPositions[uprightPose]) {
    hubX += slot.dx + 10, hubY += slot.y - wheelTop + 10;
  }
  hubX /= 4, hubY /= 4;
  auto hub = [&](int column) { return wheels.piece(hubX - 7, 72 * column + hubY - 7, 15, 15); };
  for (const Vision& vision : visions) {
    for (int a = 0; a < 3; ++a) {
      for (int b = a + 1; b < 3; ++b) {
        EXPECT_GE(clearlyDifferentPixels(vision, hub(a), hub(b)), enoughPixels)
            << "hubs of wheels " << a << " and " << b << " in " << vision.name;
      }
    }
  }
}

}  // namespace
}  // namespace zomp::testing
