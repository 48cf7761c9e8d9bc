// Picture drawing on arbitrary contents, sizes and places: the screen afterwards is exactly
// the screen before with the picture's visible part laid over it, so nothing is written
// outside the screen and nothing inside it that the picture does not cover.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "frame/graphics.h"
#include "frame/host.h"
#include "frame/program_exit.h"
#include "fuzz_directory.h"
#include "host/script/script_host.h"
#include "pictures/picture_file.h"
#include "program/program_state.h"

namespace {

std::int16_t number(const std::uint8_t* at) {
  return static_cast<std::int16_t>(at[0] | at[1] << 8);
}

std::uint8_t background(int x, int y) {
  return static_cast<std::uint8_t>((x * 7 + y * 3) & 15);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t head = 9;
  if (size < head) return 0;
  static zomp::script::ScriptHost machine;
  static const bool ready = (zomp::fuzz::enterFuzzDirectory(false), true);
  (void)ready;
  zomp::resetProgramState();
  zomp::attachHost(machine);
  // Places anywhere in 16 bits; sizes up to a little beyond the screen, negative ones too.
  const int x = number(data), y = number(data + 2);
  const int width = number(data + 4) % 700, height = number(data + 6) % 520;
  const bool transparent = data[8] & 1;
  const std::uint8_t* contents = data + head;
  const std::size_t length = size - head;
  std::ofstream("picture.dta", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(contents), static_cast<std::streamsize>(length));

  zomp::Screen& screen = machine.screen;
  for (int py = 0; py < zomp::screenHeight; ++py) {
    for (int px = 0; px < zomp::screenWidth; ++px) {
      screen.pixels[py * zomp::screenWidth + px] = background(px, py);
    }
  }
  try {
    if (transparent) {
      zomp::drawPictureTransparent(x, y, width, height, "picture.dta");
    } else {
      zomp::drawPicture(x, y, width, height, "picture.dta");
    }
  } catch (const zomp::ProgramExit& end) {
    std::fprintf(stderr, "picture: the drawing stopped with exit code %d\n", end.code);
    std::abort();
  }

  for (int py = 0; py < zomp::screenHeight; ++py) {
    for (int px = 0; px < zomp::screenWidth; ++px) {
      std::uint8_t expected = background(px, py);
      const int column = px - x, row = py - y;
      if (column >= 0 && column < width && row >= 0 && row < height) {
        const std::size_t at = static_cast<std::size_t>(row) * width + column;
        const std::uint8_t byte = at < length ? contents[at] : 26;  // 26 past the end
        if (!(transparent && byte == 0)) expected = byte & 15;
      }
      if (screen.pixels[py * zomp::screenWidth + px] != expected) {
        std::fprintf(stderr, "picture at (%d, %d) of %d x %d: pixel (%d, %d) is %d, not %d\n", x, y,
                     width, height, px, py, screen.pixels[py * zomp::screenWidth + px], expected);
        std::abort();
      }
    }
  }
  return 0;
}
