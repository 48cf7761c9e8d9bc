/*
 * Writes a screen's colour indices to a file, as a PNG or as they are, and throws runtime_error
 * when the writing fails.
 */
#include "host/script/screen_files.h"

#include <stb/stb_image_write.h>

#include <fstream>
#include <stdexcept>
#include <vector>

#include "frame/file_names.h"
#include "frame/palette.h"

namespace zomp::script {

void writeScreenPng(const Screen& screen, const std::string& file) {
  std::vector<unsigned char> rgb;
  rgb.reserve(screen.pixels.size() * 3);
  for (const std::uint8_t index : screen.pixels) {
    // The mask keeps the index within 0 to 15: 17 gives colour 1.
    const Rgb colour = standardPalette[index & 15];
    rgb.insert(rgb.end(), {colour.red, colour.green, colour.blue});
  }
  if (!stbi_write_png(file.c_str(), screenWidth, screenHeight, 3, rgb.data(), screenWidth * 3)) {
    throw std::runtime_error("cannot write " + file);
  }
}

void writeScreenDump(const Screen& screen, const std::string& file) {
  // One byte a pixel; binary mode keeps Windows from turning an index 10 into two bytes.
  std::ofstream out(pathOf(file), std::ios::binary);
  out.write(reinterpret_cast<const char*>(screen.pixels.data()),
            static_cast<std::streamsize>(screen.pixels.size()));
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace zomp::script
