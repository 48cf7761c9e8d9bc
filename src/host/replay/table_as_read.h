#pragma once
// What the game reads of a table: its twenty lines (a name and a score for each of the ten
// places) as the game's reader takes them, at most 255 characters each with the rest of a
// longer line skipped, and every line empty after a byte 26 or the file's end; each ended with
// CR LF. A table that the game reads exactly as it reads the bytes it was made from, in at most
// 20 x 257 bytes, made in one pass over them.
#include <cstddef>
#include <string>
#include <string_view>

namespace zomp::replay {

class TableAsRead {
 public:
  // The table's bytes, in order, in pieces of any size.
  void feed(std::string_view bytes);
  // Whether the game reads no more of the table than it was fed: the rest may be left.
  bool done() const { return ended_ || line_ == lines; }
  std::string finish();

 private:
  static constexpr int lines = 20;
  std::string table_;
  int line_ = 0;
  std::size_t kept_ = 0;  // characters of the line so far
  bool ended_ = false;    // at a byte 26
  bool afterCr_ = false;  // a line just ended with CR, whose LF goes with it
};

std::string tableAsRead(std::string_view bytes);

}  // namespace zomp::replay
