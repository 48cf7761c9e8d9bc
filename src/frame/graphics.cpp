#include "frame/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "frame/font866.h"
#include "frame/host.h"
#include "frame/program_exit.h"

namespace zomp {
namespace {

DrawingSettings settings;

// Image buffer: width and height as 16-bit little-endian numbers, then the pixels row by row.
constexpr std::size_t imageHeader = 4;

bool onScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < screenWidth && y < screenHeight;
}

void setPixel(Screen& screen, int x, int y, int colour) {
  if (onScreen(x, y)) screen.pixels[y * screenWidth + x] = static_cast<std::uint8_t>(colour & 15);
}

int fillColourAt(int x, int y) {
  if (settings.fillPattern == interleaveFill && ((x + y) & 1)) return 0;
  return settings.fillColour;
}

}  // namespace

void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view /*driverDirectory*/) {
  const std::string problem = host().startGraphics();
  if (!problem.empty()) {
    std::cerr << "Graphics cannot start: " << problem << std::endl;
    exitProgram(1);
  }
  driver = 9;  // VGA
  mode = 2;    // 640 x 480, 16 colours
  settings = {};
  host().screen.pixels.fill(0);
  ++host().screen.version;
}

void CloseGraph() {
  host().stopGraphics();
}

void SetFillStyle(int pattern, int colour) {
  settings.fillPattern = pattern;
  settings.fillColour = colour & 15;
}

void Bar(int x1, int y1, int x2, int y2) {
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), screenWidth - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), screenHeight - 1);
  if (left > right || top > bottom) return;
  Screen& screen = host().screen;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) setPixel(screen, x, y, fillColourAt(x, y));
  }
  ++screen.version;
}

void SetColor(int colour) {
  settings.colour = colour & 15;
}

void PutPixel(int x, int y, int colour) {
  if (!onScreen(x, y)) return;
  Screen& screen = host().screen;
  setPixel(screen, x, y, colour);
  ++screen.version;
}

std::size_t ImageSize(int x1, int y1, int x2, int y2) {
  const std::size_t width = static_cast<std::size_t>(std::abs(x2 - x1) + 1);
  const std::size_t height = static_cast<std::size_t>(std::abs(y2 - y1) + 1);
  return imageHeader + width * height;
}

void GetImage(int x1, int y1, int x2, int y2, void* buffer) {
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const int width = std::abs(x2 - x1) + 1, height = std::abs(y2 - y1) + 1;
  auto* bytes = static_cast<std::uint8_t*>(buffer);
  bytes[0] = static_cast<std::uint8_t>(width & 0xFF);
  bytes[1] = static_cast<std::uint8_t>(width >> 8);
  bytes[2] = static_cast<std::uint8_t>(height & 0xFF);
  bytes[3] = static_cast<std::uint8_t>(height >> 8);
  const Screen& screen = host().screen;
  std::uint8_t* out = bytes + imageHeader;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) *out++ = onScreen(x, y) ? screen.at(x, y) : 0;
  }
}

void PutImage(int x, int y, const void* buffer, int mode) {
  const auto* bytes = static_cast<const std::uint8_t*>(buffer);
  const int width = bytes[0] | (bytes[1] << 8);
  const int height = bytes[2] | (bytes[3] << 8);
  const std::uint8_t* in = bytes + imageHeader;
  Screen& screen = host().screen;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column, ++in) {
      const int px = x + column, py = y + row;
      if (!onScreen(px, py)) continue;
      std::uint8_t& pixel = screen.pixels[py * screenWidth + px];
      pixel = static_cast<std::uint8_t>(mode == orPut ? (pixel | *in) & 15 : *in & 15);
    }
  }
  ++screen.version;
}

void OutTextXY(int x, int y, std::string_view text) {
  Screen& screen = host().screen;
  for (const char ch : text) {
    const Glyph& glyph = font866[static_cast<std::uint8_t>(ch)];
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        if (glyph[row] & (0x80 >> bit)) setPixel(screen, x + bit, y + row, settings.colour);
      }
    }
    x += 8;
  }
  ++screen.version;
}

const DrawingSettings& drawingSettings() {
  return settings;
}

}  // namespace zomp
