// An address may send a few games a minute, each address for itself.
#include "host/scores/submission_limit.h"

#include <gtest/gtest.h>

namespace zomp::scores {
namespace {

using namespace std::chrono_literals;

TEST(SubmissionLimit, AnAddressHasItsBucketFilledOverAMinute) {
  SubmissionLimit limit(3);
  const auto start = SubmissionLimit::Clock::now();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.take("192.0.2.1", start)) << i;
  EXPECT_FALSE(limit.take("192.0.2.1", start));
  EXPECT_FALSE(limit.take("192.0.2.1", start + 19s));
  EXPECT_TRUE(limit.take("192.0.2.2", start));  // another address
  EXPECT_TRUE(limit.take("192.0.2.1", start + 21s));
  EXPECT_FALSE(limit.take("192.0.2.1", start + 22s));
  // A long pause fills the bucket, never past its size.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(limit.take("192.0.2.1", start + 1h)) << i;
  EXPECT_FALSE(limit.take("192.0.2.1", start + 1h));
}

}  // namespace
}  // namespace zomp::scores
