#pragma once
// Text compressed as gzip a piece at a time, for test files far larger than a test may hold
// as text: gigabytes of repeated lines make a few megabytes.
#include <zlib.h>

#include <string>
#include <string_view>

namespace zomp::replay {

class GzipPieces {
 public:
  GzipPieces() { deflateInit2(&stream_, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY); }
  ~GzipPieces() { deflateEnd(&stream_); }
  GzipPieces(const GzipPieces&) = delete;
  GzipPieces& operator=(const GzipPieces&) = delete;

  void add(std::string_view text) { feed(text, Z_NO_FLUSH); }
  // The compressed bytes, with `last` as the end of the text.
  std::string finish(std::string_view last = {}) {
    feed(last, Z_FINISH);
    return std::move(out_);
  }

 private:
  void feed(std::string_view in, int flush) {
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream_.avail_in = static_cast<uInt>(in.size());
    char buffer[1 << 16];
    do {
      stream_.next_out = reinterpret_cast<Bytef*>(buffer);
      stream_.avail_out = sizeof buffer;
      deflate(&stream_, flush);
      out_.append(buffer, sizeof buffer - stream_.avail_out);
    } while (stream_.avail_out == 0);
  }

  z_stream stream_{};
  std::string out_;
};

}  // namespace zomp::replay
