/*
 * Checks _getRotationAt in eight directions and for coinciding points, once for each value of its
 * last argument. With true the angle is clockwise from straight up, with false counter-clockwise
 * from the right.
 */
#include "game/battle/objects/RotationAt.h"

#include <gtest/gtest.h>

using engine::Vec2;

struct RotationCase {
  Vec2 to;  // from (0, 0)
  float nodeSense, mathSense;
};

class RotationAtTest : public testing::TestWithParam<RotationCase> {};

TEST_P(RotationAtTest, BothConventions) {
  const RotationCase& c = GetParam();
  EXPECT_NEAR(_getRotationAt(Vec2(), c.to, true), c.nodeSense, 1e-4f);
  EXPECT_NEAR(_getRotationAt(Vec2(), c.to, false), c.mathSense, 1e-4f);
  // Only the difference of the points matters.
  EXPECT_NEAR(_getRotationAt(Vec2(10, -4), Vec2(10, -4) + c.to, true), c.nodeSense, 1e-4f);
}

// Results don't share one range: in the node sense straight left is 270 but up-left is -45. The
// test compares plain numbers, so an equivalent angle such as -90 for 270 would fail. Coinciding
// points give 0 in both senses.
INSTANTIATE_TEST_SUITE_P(Table, RotationAtTest,
                         testing::Values(RotationCase{Vec2(0, 0), 0, 0},      //
                                         RotationCase{Vec2(1, 0), 90, 0},     //
                                         RotationCase{Vec2(-1, 0), 270, 180},  //
                                         RotationCase{Vec2(0, 1), 0, 90},     //
                                         RotationCase{Vec2(0, -1), 180, 270},  //
                                         RotationCase{Vec2(1, 1), 45, 45},    //
                                         RotationCase{Vec2(-1, 1), -45, 135},  //
                                         RotationCase{Vec2(-1, -1), -135, -135},
                                         RotationCase{Vec2(1, -1), 135, -45}));
