/*
 * Turns an icon into PNG bytes in memory: its colours and shape become rows of palette indices,
 * zlib packs them, and each part is appended as a chunk. The order of the chunks matters, since
 * PLTE must come before tRNS and both before IDAT.
 */
#include "palette_png.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

#include "frame/palette.h"

namespace zomp::art {
namespace {

// Most significant byte first, as PNG stores its numbers: 258 gives the bytes 0, 0, 1, 2.
std::string bigEndian(std::uint32_t n) {
  return {char(n >> 24), char(n >> 16 & 255), char(n >> 8 & 255), char(n & 255)};
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// joined string.
void addChunk(std::string& png, const char* type, const std::string& data) {
  const std::string typed = type + data;
  png += bigEndian(static_cast<std::uint32_t>(data.size())) + typed;
  png += bigEndian(static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

}  // namespace

std::string palettePng(const Icon& icon) {
  // The index of the entry appended after the standard palette, so that palette must hold exactly
  // sixteen colours.
  constexpr unsigned char clear = 16;
  const int width = icon.colours.width(), height = icon.colours.height();
  std::string rows;  // each row after its filter byte, 0: none, as PNG advises for a palette
  for (int y = 0; y < height; ++y) {
    rows += '\0';
    for (int x = 0; x < width; ++x) {
      rows += static_cast<char>(icon.shape.at(x, y) ? icon.colours.at(x, y) : clear);
    }
  }
  // Room for the worst case. The size goes in as the capacity and comes back as the bytes used, to
  // which the buffer is then cut.
  std::string packed(compressBound(static_cast<uLong>(rows.size())), '\0');
  uLongf packedSize = static_cast<uLongf>(packed.size());
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("the icon's pixels could not be compressed");
  }
  packed.resize(packedSize);

  std::string palette, alpha;
  for (const Rgb& colour : standardPalette) {
    palette += {char(colour.red), char(colour.green), char(colour.blue)};
    alpha += '\xff';
  }
  palette += std::string(3, '\0');
  alpha += '\0';
  std::string png = "\x89PNG\r\n\x1a\n";
  // Width, height, 8 bits an index, colour type 3 (a palette), no interlacing.
  addChunk(png, "IHDR",
           bigEndian(static_cast<std::uint32_t>(width)) +
               bigEndian(static_cast<std::uint32_t>(height)) + std::string{8, 3, 0, 0, 0});
  addChunk(png, "PLTE", palette);
  addChunk(png, "tRNS", alpha);
  addChunk(png, "IDAT", packed);
  addChunk(png, "IEND", "");
  return png;
}

}  // namespace zomp::art
