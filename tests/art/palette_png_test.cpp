// The web page's icons, written as palette PNGs: a PNG reader finds every pixel of the drawn
// icon, in its colour, and the transparent corners where the home screen shows through.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include "palette_png.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "frame/palette.h"
#include "icon.h"

namespace zomp::art {
namespace {

TEST(PalettePng, AReaderSeesTheIconAsDrawn) {
  for (const Icon& icon : {makeIcon(32), makeIcon(192), makeFullBleedIcon(180)}) {
    const std::string png = palettePng(icon);
    int width = 0, height = 0, channels = 0;
    stbi_uc* rgba =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                              static_cast<int>(png.size()), &width, &height, &channels, 4);
    ASSERT_NE(rgba, nullptr) << stbi_failure_reason();
    const int size = icon.colours.width();
    EXPECT_EQ(width, size);
    EXPECT_EQ(height, size);
    int wrong = 0, clear = 0;
    for (int y = 0; y < size && width == size && height == size; ++y) {
      for (int x = 0; x < size; ++x) {
        const stbi_uc* pixel = &rgba[(y * size + x) * 4];
        const bool opaque = icon.shape.at(x, y) != 0;
        const Rgb& colour = standardPalette[icon.colours.at(x, y)];
        clear += opaque ? 0 : 1;
        if (pixel[3] != (opaque ? 255 : 0) ||
            (opaque &&
             (pixel[0] != colour.red || pixel[1] != colour.green || pixel[2] != colour.blue))) {
          ++wrong;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "of " << size << " x " << size;
    stbi_image_free(rgba);
    // Only the round icon lets the screen show through, at its corners.
    EXPECT_EQ(clear > 0, icon.shape.at(0, 0) == 0);
  }
}

}  // namespace
}  // namespace zomp::art
