#include "frame/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/fake_host.h"

namespace zomp {
namespace {

// Pearson's statistic of the counts against equal expectations.
double chiSquare(const std::vector<long>& counts, long draws) {
  const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
  double sum = 0;
  for (const long n : counts) sum += (n - expected) * (n - expected) / expected;
  return sum;
}

TEST(Random, DrawsStayInRangeAndAreEvenlySpread) {
  // Critical values of the chi-square distribution at p = 0.001 for bins - 1 degrees of freedom.
  const struct {
    int n;
    double limit;
  } cases[] = {{2, 10.83}, {3, 13.82}, {4, 16.27}, {7, 22.46}, {10, 27.88}, {21, 45.31}};
  seedRandomWith(20240607);
  for (const auto& c : cases) {
    const long draws = 20000L * c.n;
    std::vector<long> counts(static_cast<std::size_t>(c.n));
    for (long i = 0; i < draws; ++i) {
      const int value = randomBelow(c.n);
      ASSERT_GE(value, 0);
      ASSERT_LT(value, c.n);
      ++counts[static_cast<std::size_t>(value)];
    }
    EXPECT_LT(chiSquare(counts, draws), c.limit) << "n = " << c.n;
  }
  EXPECT_EQ(randomBelow(1), 0);
}

TEST(Random, LargeRangesHaveNoModuloBias) {
  // With 2^32 raw values, n = 1.5e9 would make the lower values half again as likely if the
  // draw were taken modulo n; the three thirds of the range must come up alike.
  seedRandomWith(7);
  const int n = 1'500'000'000;
  const long draws = 60000;
  std::vector<long> thirds(3);
  for (long i = 0; i < draws; ++i) {
    const int value = randomBelow(n);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, n);
    ++thirds[static_cast<std::size_t>(value / 500'000'000)];
  }
  EXPECT_LT(chiSquare(thirds, draws), 13.82);
}

TEST(Random, SeedComesFromTheTimeOfDay) {
  testing::FakeHost machine;
  const auto draws = [] {
    seedRandom();
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(randomBelow(1000));
    return values;
  };
  machine.setClock(9, 15, 0, 0);
  const auto first = draws();
  EXPECT_EQ(draws(), first) << "the same time gives the same sequence";
  machine.setClock(9, 15, 0, 1);
  EXPECT_NE(draws(), first) << "a hundredth later gives another";
}

}  // namespace
}  // namespace zomp
