// Writes the program's icon at the sizes named into a directory, laid out as an icon theme:
// DIRECTORY/NxN/apps/zomp.png. With --web, the web page's icons instead, side by side in the
// directory: the favicon, the home-screen icons of the app manifest and the one for Apple's
// home screens.
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "frame/palette.h"
#include "icon.h"
#include "palette_png.h"

namespace {

bool writeIcon(const zomp::art::Icon& icon, const std::filesystem::path& file) {
  const int size = icon.colours.width();
  std::vector<unsigned char> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const zomp::Rgb colour = zomp::standardPalette[icon.colours.at(x, y)];
      unsigned char* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      pixel[0] = colour.red, pixel[1] = colour.green, pixel[2] = colour.blue;
      pixel[3] = icon.shape.at(x, y) ? 255 : 0;
    }
  }
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error || !stbi_write_png(file.c_str(), size, size, 4, rgba.data(), size * 4)) {
    std::cerr << "zomp-art-icons: cannot write " << file.string() << '\n';
    return false;
  }
  return true;
}

int writeWebIcons(const std::filesystem::path& folder) {
  using zomp::art::makeFullBleedIcon;
  using zomp::art::makeIcon;
  const struct {
    const char* name;
    zomp::art::Icon icon;
  } icons[] = {
      {"favicon.png", makeIcon(32)},
      {"icon-192.png", makeIcon(192)},
      {"icon-512.png", makeIcon(512)},
      {"icon-maskable-512.png", makeFullBleedIcon(512)},
      {"apple-touch-icon.png", makeFullBleedIcon(180)},  // Apple rounds the corners itself
  };
  // They come with the page's first visit: as indices of the palette, a fraction of the bytes.
  for (const auto& [name, icon] : icons) {
    const std::filesystem::path file = folder / name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream out(file, std::ios::binary);
    out << zomp::art::palettePng(icon);
    out.close();
    if (error || !out) {
      std::cerr << "zomp-art-icons: cannot write " << file.string() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--web") return writeWebIcons(argv[2]);
  if (argc < 3) {
    std::cerr << "usage: zomp-art-icons DIRECTORY SIZE...\n"
                 "       zomp-art-icons --web DIRECTORY\n";
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::cerr << "zomp-art-icons: no icon of size " << argv[i] << '\n';
      return 2;
    }
    const std::string side = std::to_string(size);
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / (side + "x" + side) / "apps";
    if (!writeIcon(zomp::art::makeIcon(size), folder / "zomp.png")) return 1;
  }
  return 0;
}
