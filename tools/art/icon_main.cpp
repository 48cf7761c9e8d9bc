// Writes the program's icon at the sizes named into a directory, laid out as an icon theme:
// DIRECTORY/NxN/apps/zomp.png.
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "frame/palette.h"
#include "icon.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: zomp-art-icons DIRECTORY SIZE...\n";
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::cerr << "zomp-art-icons: no icon of size " << argv[i] << '\n';
      return 2;
    }
    const zomp::art::Icon icon = zomp::art::makeIcon(size);
    std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const zomp::Rgb colour = zomp::standardPalette[icon.colours.at(x, y)];
        unsigned char* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
        pixel[0] = colour.red, pixel[1] = colour.green, pixel[2] = colour.blue;
        pixel[3] = icon.shape.at(x, y) ? 255 : 0;
      }
    }
    const std::string side = std::to_string(size);
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / "zomp.png";
    if (error || !stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4)) {
      std::cerr << "zomp-art-icons: cannot write " << file.string() << '\n';
      return 1;
    }
  }
  return 0;
}
