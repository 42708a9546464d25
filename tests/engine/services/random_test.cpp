/*
 * Checks that Random gives a repeatable stream for a seed and keeps to the bounds of its integer,
 * index and real draws. The seeds are fixed, so the statistical checks give the same result on
 * each run.
 */
#include "engine/services/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

std::vector<std::int64_t> draws(Random& random, int count) {
  std::vector<std::int64_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.integer(1, 100));
  return out;
}

TEST(RandomTest, SameSeedSameSequenceAndNoReseedingBetweenDraws) {
  Random a(42);
  Random b(42);
  const std::vector<std::int64_t> first = draws(a, 50);
  EXPECT_EQ(first, draws(b, 50));
  // The next draws continue the stream instead of starting it again.
  EXPECT_NE(draws(a, 50), first);
  Random c(43);
  EXPECT_NE(draws(c, 50), first);
}

TEST(RandomTest, IntegersCoverTheInclusiveRange) {
  Random random(7);
  std::set<std::int64_t> seen;
  for (int i = 0; i < 2000; ++i) {
    const std::int64_t value = random.integer(1, 9);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 9);
    seen.insert(value);
  }
  // With 2000 draws over nine values, a missing one means that an end of the range is left out,
  // not bad luck.
  EXPECT_EQ(seen.size(), 9u);
  EXPECT_EQ(random.integer(5, 5), 5);
  // A reversed range gives its first argument.
  EXPECT_EQ(random.integer(5, 2), 5);
}

TEST(RandomTest, IndicesAndRealsStayInBounds) {
  Random random(9);
  std::set<std::size_t> indices;
  for (int i = 0; i < 500; ++i) {
    indices.insert(random.index(4));
    const double r = random.real(2.0, 3.0);
    ASSERT_GE(r, 2.0);
    ASSERT_LT(r, 3.0);
  }
  EXPECT_EQ(indices, (std::set<std::size_t>{0, 1, 2, 3}));
  // An empty range also gives 0, so a caller must check for an empty container before using the
  // index.
  EXPECT_EQ(random.index(0), 0u);
  EXPECT_EQ(random.index(1), 0u);
}

}  // namespace
}  // namespace engine
