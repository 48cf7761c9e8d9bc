/*
 * Queues whole keys but hands them out byte by byte, dropping a key once its last byte is taken.
 */
#include "host/common/key_buffer.h"

namespace zomp::common {

void KeyBuffer::push(const std::vector<std::uint8_t>& key) {
  // An empty key is refused because take() reads a byte from the front key unchecked.
  if (key.empty() || keys_.size() >= capacity) return;
  keys_.push_back(key);
}

std::uint8_t KeyBuffer::take() {
  if (keys_.empty()) return 0;
  const std::uint8_t code = keys_.front()[taken_++];
  if (taken_ == keys_.front().size()) {
    keys_.pop_front();
    taken_ = 0;
  }
  return code;
}

}  // namespace zomp::common
