#include "host/script/screen_files.h"

#include <stb/stb_image_write.h>

#include <stdexcept>
#include <vector>

#include "frame/kept_file.h"
#include "frame/palette.h"

namespace zomp::script {
namespace {

// Written as every kept file is: whole, beside the target, then renamed over it, so that a
// pipe in its place is replaced rather than waited on.
void keep(const std::string& file, std::string_view bytes) {
  const std::string why = writeKeptFile(file, bytes);
  if (!why.empty()) throw std::runtime_error("cannot write " + file + ": " + why);
}

}  // namespace

void writeScreenPng(const Screen& screen, const std::string& file) {
  std::vector<unsigned char> rgb;
  rgb.reserve(screen.pixels.size() * 3);
  for (const std::uint8_t index : screen.pixels) {
    const Rgb colour = standardPalette[index & 15];
    rgb.insert(rgb.end(), {colour.red, colour.green, colour.blue});
  }
  std::string png;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data),
                                          static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, screenWidth, screenHeight, 3, rgb.data(),
                              screenWidth * 3)) {
    throw std::runtime_error("cannot write " + file + ": the picture cannot be made");
  }
  keep(file, png);
}

void writeScreenDump(const Screen& screen, const std::string& file) {
  keep(file,
       std::string_view(reinterpret_cast<const char*>(screen.pixels.data()), screen.pixels.size()));
}

}  // namespace zomp::script
