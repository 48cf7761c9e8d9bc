/*
 * Normalises a table byte by byte, keeping its place in the line between calls, so a CR LF split
 * over two pieces still counts as one line end.
 */
#include "host/replay/table_as_read.h"

#include "frame/text_file.h"

namespace zomp::replay {

void TableAsRead::feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (done()) return;
    if (afterCr_) {
      afterCr_ = false;
      if (c == '\n') continue;
    }
    if (c == static_cast<char>(endOfFileByte)) {
      ended_ = true;
    } else if (c == '\r') {
      table_ += "\r\n";
      ++line_;
      kept_ = 0;
      afterCr_ = true;
    } else if (kept_ < maxLineLength) {
      // A LF without a CR before it lands here as an ordinary character.
      table_ += c;
      ++kept_;
    }
  }
}

std::string TableAsRead::finish() {
  // The line the bytes ended in, and every line after it, end there.
  for (; line_ < lines; ++line_) table_ += "\r\n";
  return std::move(table_);
}

std::string tableAsRead(std::string_view bytes) {
  TableAsRead table;
  table.feed(bytes);
  return table.finish();
}

}  // namespace zomp::replay
