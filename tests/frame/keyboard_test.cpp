/*
 * Checks on the fake machine that an extended key takes two reads, a 0 and then its scan code.
 */
#include <gtest/gtest.h>

#include "frame/keyboard.h"
#include "support/fake_host.h"

namespace zomp {
namespace {

TEST(Keyboard, ExtendedKeysArriveAsZeroThenTheScanCode) {
  testing::FakeHost machine;
  EXPECT_FALSE(keyAvailable());
  machine.keys = {0, 72, 'a'};
  EXPECT_TRUE(keyAvailable());
  EXPECT_EQ(readKey(), 0);
  EXPECT_TRUE(keyAvailable()) << "the scan code waits";
  EXPECT_EQ(readKey(), 72);
  EXPECT_EQ(readKey(), 'a');
  EXPECT_FALSE(keyAvailable());

  // The key is due 100 ms ahead, so readKey starts with nothing to return.
  const long long start = machine.clockMs;
  machine.keysAt(start + 100, {27});
  EXPECT_EQ(readKey(), 27) << "readKey waits for a key";
  EXPECT_GE(machine.clockMs, start + 100);
}

}  // namespace
}  // namespace zomp
