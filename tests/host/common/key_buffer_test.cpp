/*
 * Checks that a KeyBuffer measures its room in whole keys, sixteen of them, though keys of one or
 * two bytes are taken out byte by byte, oldest first.
 */
#include "host/common/key_buffer.h"

#include <gtest/gtest.h>

namespace zomp::common {
namespace {

// Asks empty() because a 0 from take() may also be an extended key's first byte.
std::vector<std::uint8_t> drain(KeyBuffer& buffer) {
  std::vector<std::uint8_t> bytes;
  while (!buffer.empty()) bytes.push_back(buffer.take());
  return bytes;
}

TEST(KeyBuffer, HoldsSixteenKeysInOrderAndDropsFurtherOnes) {
  KeyBuffer buffer;
  for (std::uint8_t k = 1; k <= 20; ++k) buffer.push({k});
  std::vector<std::uint8_t> expected;
  for (std::uint8_t k = 1; k <= 16; ++k) expected.push_back(k);
  EXPECT_EQ(drain(buffer), expected);
  EXPECT_EQ(buffer.take(), 0);
}

TEST(KeyBuffer, AnExtendedKeyIsOneKeyOfTwoBytes) {
  KeyBuffer buffer;
  for (int i = 0; i < 16; ++i) buffer.push({0, 72});
  buffer.push({27});  // the buffer is full of arrows
  const std::vector<std::uint8_t> bytes = drain(buffer);
  // 16 arrows of 2 bytes each; an accepted 27 would make 33.
  ASSERT_EQ(bytes.size(), 32u);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[31], 72);
}

TEST(KeyBuffer, RoomFreedByTakingAKeyTakesANewOne) {
  KeyBuffer buffer;
  buffer.push({0, 80});
  for (std::uint8_t k = 1; k <= 15; ++k) buffer.push({k});
  EXPECT_EQ(buffer.take(), 0);
  buffer.push({99});  // the arrow is still half in the buffer
  EXPECT_EQ(buffer.take(), 80);
  buffer.push({100});
  std::vector<std::uint8_t> rest = drain(buffer);
  // Keys 1 to 15, then 100: the 99 was dropped, as a half-taken key keeps its whole place.
  ASSERT_EQ(rest.size(), 16u);
  EXPECT_EQ(rest.back(), 100);
}

}  // namespace
}  // namespace zomp::common
