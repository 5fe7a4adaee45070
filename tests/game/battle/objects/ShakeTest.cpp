/*
 * Plays Shake on a node at (50, 60), checking that it stays within its strengths, where it comes
 * to rest, and how it consumes the global random numbers.
 */
#include "game/battle/objects/Shake.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Vec2;

namespace {

class ShakeTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Scene* scene = engine::Scene::create();
    world.run(scene);
    node = engine::Node::create();
    node->setPosition(Vec2(50, 60));
    scene->addChild(node);
  }
  testing_support::HeadlessWorld world;
  engine::Node* node = nullptr;
};

}  // namespace

TEST_F(ShakeTest, StaysWithinTheStrengthsAndEndsOnItsStart) {
  node->runAction(Shake::create(0.5f, 4, 2));
  bool moved = false;
  // Half a second is 20 frames; the first 19 are checked while shaking, and the twentieth must
  // restore the start exactly.
  for (int frame = 0; frame < 19; ++frame) {
    world.step();
    const Vec2 p = node->getPosition();
    ASSERT_LE(std::fabs(p.x - 50), 4.f);
    ASSERT_LE(std::fabs(p.y - 60), 2.f);
    moved = moved || p != Vec2(50, 60);
  }
  EXPECT_TRUE(moved);
  world.step();
  EXPECT_EQ(node->getPosition(), Vec2(50, 60));
}

TEST_F(ShakeTest, StoppedEarlyPutsTheTargetBack) {
  Shake* shake = Shake::create(0.5f, 4, 4);
  node->runAction(shake);
  world.step(5);
  shake->stop();
  EXPECT_EQ(node->getPosition(), Vec2(50, 60));
}

TEST_F(ShakeTest, GivenOriginIsWhereItEnds) {
  // The origin passed in replaces the node's own position as the resting place, so the node ends
  // at (5, 5) and not at (50, 60).
  node->runAction(Shake::create(0.1f, 1, 1, Vec2(5, 5)));
  world.step(4);
  EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(ShakeTest, EachFrameDrawsTheHorizontalOffsetFirst) {
  engine::globalRandom().seed(9);
  engine::Random48 mirror;
  mirror.seed(9);
  node->runAction(Shake::create(0.5f, 100, 1));
  for (int frame = 0; frame < 5; ++frame) {
    world.step();
    // The draw is scaled from 0..2^31 to 0..1 and then to -100..100. Both generators share a seed,
    // so swapping the two draws or taking an extra one would break every later frame.
    const float dx = -100.f + float(mirror.nextLong()) * (1.f / 2147483648.f) * 200.f;
    const float dy = -1.f + float(mirror.nextLong()) * (1.f / 2147483648.f) * 2.f;
    EXPECT_NEAR(node->getPositionX(), 50.f + dx, 1e-3f) << "frame " << frame;
    EXPECT_NEAR(node->getPositionY(), 60.f + dy, 1e-3f) << "frame " << frame;
  }
}
