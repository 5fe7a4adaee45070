#include "game/battle/objects/BattleRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"

namespace {

// Seeds the shared generator and a private copy with the same seed, so each
// draw can be checked against the raw value it was made from.
class BattleRandomTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::globalRandom().seed(20240611);
    m_mirror.seed(20240611);
  }
  engine::Random48 m_mirror;
};

}  // namespace

TEST_F(BattleRandomTest, BoundedDrawScalesOneLongDraw) {
  for (int i = 0; i < 200; ++i) {
    float expected = 1.f + float(m_mirror.nextLong()) * (1.f / 2147483648.f) * 2.f;
    float got = RandomFloat(3.f, 1.f);  // bounds in either order
    ASSERT_FLOAT_EQ(got, expected) << "draw " << i;
    ASSERT_GE(got, 1.f);
    ASSERT_LE(got, 3.f);
  }
}

TEST_F(BattleRandomTest, EqualBoundsGiveTheBoundAndStillDraw) {
  EXPECT_EQ(RandomFloat(2.5f, 2.5f), 2.5f);
  m_mirror.nextLong();
  EXPECT_EQ(engine::globalRandom().nextLong(), m_mirror.nextLong());
}

TEST_F(BattleRandomTest, UnboundedDrawUsesFifteenBits) {
  float lowest = 1.f, highest = -1.f;
  for (int i = 0; i < 2000; ++i) {
    float expected = 2.f * float(m_mirror.nextLong() & 0x7fff) / 32767.f - 1.f;
    float got = RandomFloat();
    ASSERT_FLOAT_EQ(got, expected);
    lowest = std::min(lowest, got);
    highest = std::max(highest, got);
  }
  EXPECT_GE(lowest, -1.f);
  EXPECT_LE(highest, 1.f);
  EXPECT_LT(lowest, -0.9f);
  EXPECT_GT(highest, 0.9f);
}
