#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Our generator must give exactly the C library's sequence for the same seed,
// since the game's rolls were tuned on it.
TEST(Random48, MatchesTheCLibraryForSeveralSeeds) {
  for (long seed : {0L, 1L, 42L, 1735689600L, -7L}) {
    engine::Random48 ours;
    ours.seed(seed);
    srand48(seed);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_EQ(ours.nextLong(), lrand48()) << "seed " << seed << " draw " << i;
    }
    ours.seed(seed);
    srand48(seed);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(ours.nextDouble(), drand48());
    ours.seed(seed);
    srand48(seed);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(ours.nextSignedLong(), mrand48());
  }
}

TEST(Random48, UnseededStartsLikeTheCLibrary) {
  engine::Random48 ours;
  engine::Random48 other;
  EXPECT_EQ(ours.nextLong(), other.nextLong());
  // The documented initial state of an unseeded generator.
  engine::Random48 fresh;
  EXPECT_EQ(fresh.state(), 0x1234ABCD330EULL);
}

TEST(Random48, LongsStayInRange) {
  engine::Random48 r;
  r.seed(99);
  for (int i = 0; i < 10000; ++i) {
    long v = r.nextLong();
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 1L << 31);
  }
}
