/*
 * Draws console text and a framed note straight into a buffer of colour indexes. drawConsoleLines
 * breaks the lines into rows, picks the line height from their number and draws those that fit;
 * drawNote draws one cut line in a box. Both put down letters through drawRow, which does not
 * clip, so they must keep the text within the screen.
 */
#include "host/sdl/console_picture.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "frame/font866.h"

namespace zomp::sdl {

namespace {

constexpr std::size_t columns = consoleColumns;

constexpr std::uint8_t lightGrey = 7;

void drawRow(std::uint8_t* pixels, std::string_view row, int left, int top) {
  for (const char c : row) {
    // The cast keeps codes above 127 from becoming negative indexes where char is signed.
    const Glyph& glyph = font866[static_cast<unsigned char>(c)];
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        // The highest bit is the leftmost pixel. Clear bits write nothing, so the background must
        // be painted beforehand.
        if (glyph[y] & (0x80 >> x)) pixels[(top + y) * screenWidth + left + x] = lightGrey;
      }
    }
    left += 8;
  }
}

int rowsThatFit(int lineHeight) {
  // The last row needs only its 8 pixels of letters, hence the 8 taken off and the 1 added: a
  // 480-pixel screen holds 456 / 16 + 1 = 29 rows, or 58 when tight.
  return (screenHeight - 2 * consoleMargin - 8) / lineHeight + 1;
}

}  // namespace

std::vector<std::string> consoleRows(const std::vector<std::string>& lines) {
  std::vector<std::string> rows;
  for (std::string_view rest : lines) {
    while (rest.size() > columns) {
      // The search includes index `columns`, so a space just after a full row counts and the row
      // keeps all its letters. A space at index 0 would give an empty row, so it is treated as
      // none.
      const std::size_t space = rest.rfind(' ', columns);
      if (space == std::string_view::npos || space == 0) {
        rows.emplace_back(rest.substr(0, columns));
        rest.remove_prefix(columns);
      } else {
        rows.emplace_back(rest.substr(0, space));
        rest.remove_prefix(space + 1);
      }
    }
    // Also reached by an empty line, which therefore takes a blank row.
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
  // With 60 rows at the tight height, 58 fit and drawing starts at row 2.
  const int first = std::max(0, count - rowsThatFit(lineHeight));
  int top = consoleMargin;
  for (int i = first; i < count; ++i) {
    drawRow(screen.pixels.data(), rows[i], consoleMargin, top);
    top += lineHeight;
  }
  ++screen.version;
}

void drawNote(std::uint8_t* pixels, std::string_view line) {
  // The cut keeps the box on the screen: 78 letters give 78 * 8 + 16 = 640 pixels, the full width,
  // with `left` at 0.
  line = line.substr(0, columns);
  const int width = static_cast<int>(line.size()) * 8 + 2 * consoleMargin;
  const int height = 8 + 2 * consoleMargin;
  const int left = (screenWidth - width) / 2;
  const int top = (screenHeight - height) / 2;
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const bool edge = y == top || y == top + height - 1 || x == left || x == left + width - 1;
      pixels[y * screenWidth + x] = edge ? lightGrey : 0;
    }
  }
  drawRow(pixels, line, left + consoleMargin, top + consoleMargin);
}

}  // namespace zomp::sdl
