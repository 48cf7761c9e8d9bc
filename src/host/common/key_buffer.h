#pragma once
// The keyboard buffer: 16 keys like the PC's, further keys dropped. An extended key is one
// key of two bytes (0, then its scan code).
#include <cstdint>
#include <deque>
#include <vector>

namespace zomp::common {

class KeyBuffer {
 public:
  static constexpr std::size_t capacity = 16;

  void push(const std::vector<std::uint8_t>& key);  // dropped when the buffer is full
  bool empty() const { return keys_.empty(); }
  std::uint8_t take();  // the next byte; 0 when empty

 private:
  std::deque<std::vector<std::uint8_t>> keys_;
  std::size_t taken_ = 0;  // bytes already taken from the front key
};

}  // namespace zomp::common
