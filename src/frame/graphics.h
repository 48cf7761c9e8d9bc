#pragma once
// The graphics service: a 640 x 480 screen of 16 colours with the operations the game draws
// with. Every write is clipped to the screen; points off the screen are ignored.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/host.h"

namespace zomp {

inline constexpr int detectAdapter = 0;
inline constexpr int solidFill = 1;
inline constexpr int interleaveFill = 9;  // fill colour on alternate pixels, colour 0 between
inline constexpr int copyPut = 0;
inline constexpr int orPut = 2;

// Switches graphics on. The driver directory is where the adapter's driver would be looked
// for first; drivers are built in here, so it only keeps the call's shape. When the machine
// cannot show graphics, the program says so on standard error and ends with exit code 1.
void InitGraph(std::int16_t& driver, std::int16_t& mode, std::string_view driverDirectory);
void CloseGraph();

void SetFillStyle(int pattern, int colour);
void Bar(int x1, int y1, int x2, int y2);  // both corners included, current fill style
void SetColor(int colour);
inline void PutPixel(int x, int y, int colour);  // a value above 15 shows its low four bits
// `count` pixels from (x, y) to the right, each as PutPixel puts it, except that a colour
// equal to `seeThrough` (a byte's whole value) leaves its pixel as it was. A picture file's row
// is drawn with it.
inline constexpr int noSeeThrough = -1;
void PutRow(int x, int y, const std::uint8_t* colours, int count, int seeThrough);

// Images: ImageSize gives the bytes GetImage stores for a rectangle (corners included). Each
// is cut to the screen once and then copied or combined a row at a time.
std::size_t ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* buffer);
void PutImage(int x, int y, const void* buffer, int mode);  // copyPut or orPut

// Text in the 8 x 8 font (code page 866), top-left corner at (x, y), current colour.
void OutTextXY(int x, int y, std::string_view text);

// The settings the drawing operations use now (for checks of the game's drawing state).
struct DrawingSettings {
  int fillPattern = solidFill;
  int fillColour = 15;
  int colour = 15;
};
const DrawingSettings& drawingSettings();

inline bool pixelOnScreen(int x, int y) {
  return x >= 0 && y >= 0 && x < screenWidth && y < screenHeight;
}

// The screens that draw pixel by pixel ask for every pixel: no call of its own.
inline void PutPixel(int x, int y, int colour) {
  if (!pixelOnScreen(x, y)) return;
  Screen& screen = host().screen;
  screen.pixels[y * screenWidth + x] = static_cast<std::uint8_t>(colour & 15);
  ++screen.version;
}

}  // namespace zomp
