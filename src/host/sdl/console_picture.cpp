#include "host/sdl/console_picture.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "frame/font866.h"

namespace zomp::sdl {

namespace {

constexpr std::size_t columns = consoleColumns;

void drawRow(Screen& screen, std::string_view row, int top) {
  constexpr std::uint8_t lightGrey = 7;
  int left = consoleMargin;
  for (const char c : row) {
    const Glyph& glyph = font866[static_cast<unsigned char>(c)];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        if (glyph[y] & (0x80 >> x)) screen.pixels[(top + y) * screenWidth + left + x] = lightGrey;
      }
    }
    left += 8;
  }
}

int rowsThatFit(int lineHeight) {
  return (screenHeight - 2 * consoleMargin - 8) / lineHeight + 1;
}

}  // namespace

std::vector<std::string> consoleRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (std::string_view rest : lines) {
    while (rest.size() > columns) {
      const std::size_t space = rest.rfind(' ', columns);
      if (space == std::string_view::npos || space == 0) {
        rows.emplace_back(rest.substr(0, columns));
        rest.remove_prefix(columns);
      } else {
        rows.emplace_back(rest.substr(0, space));
        rest.remove_prefix(space + 1);
      }
    }
    rows.emplace_back(rest);
  }
  return rows;
}

void drawConsoleLines(Screen& screen, const std::vector<std::string>& lines) {
  std::fill(screen.pixels.begin(), screen.pixels.end(), 0);
  const std::vector<std::string> rows = consoleRows(lines);
  const int count = static_cast<int>(rows.size());
  const int lineHeight =
      count <= rowsThatFit(consoleLineHeight) ? consoleLineHeight : consoleTightLineHeight;
  const int first = std::max(0, count - rowsThatFit(lineHeight));
  int top = consoleMargin;
  for (int i = first; i < count; ++i) {
    drawRow(screen, rows[i], top);
    top += lineHeight;
  }
  ++screen.version;
}

}  // namespace zomp::sdl
