/*
 * Runs the movement actions on a plain node in a headless scene and compares where the node stands
 * with points worked out by hand. A table pairs a factory for each action with a start, a frame
 * count and an expected point, and one test plays the rows one after another on the same node. The
 * remaining tests look at what the table can't show: the first update, the computed durations,
 * running past the end and the arguments that create() refuses. A frame lasts 0.025 s, so 40
 * frames make one second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/battle/objects/BezierToEx.h"
#include "game/battle/objects/CircleUp.h"
#include "game/battle/objects/LRTuoyuanBy.h"
#include "game/battle/objects/ParabolaMove.h"
#include "game/battle/objects/RotateArbitrarilyPoint.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Vec2;

namespace {

const float kSqrtHalf = std::sqrt(0.5f);

// One node in a running scene; frames of 0.025 s.
class OwnActions : public testing::Test {
 protected:
  void SetUp() override {
    engine::Scene* scene = engine::Scene::create();
    world.run(scene);
    node = engine::Node::create();
    scene->addChild(node);
  }

  testing_support::HeadlessWorld world;
  engine::Node* node = nullptr;
};

struct PathCase {
  const char* what;
  // The table is filled during static initialisation, before any scene exists, so a row holds a
  // way to make its action and the test calls it when the node is ready.
  std::function<engine::FiniteTimeAction*()> make;
  Vec2 start;
  int frames;
  Vec2 expected;
};

// Receives the duration that ParabolaMove::create hands back. It is a global so that the
// capture-free lambdas below can name it, and the table test doesn't read it.
float parabolaDuration = 0.f;

// The circle makes 2160 degrees in 3 s, so 5 frames are a quarter turn. The ellipse is centred on
// the node's start: from (10, 10) a quarter sweep gives b up, (10, 60), and half a sweep gives a
// to the right, (110, 10). The first parabola lasts about 0.78 s, so after 40 frames it has
// already ended and must rest on its end point.
const PathCase kPaths[] = {
    {"circle: a quarter of the first of six turns",
     [] { return CircleUp::create(3.f, Vec2(100, 100), 50.f, 600.f, 2160.f); }, Vec2(), 5, Vec2(100, 140)},
    {"circle: six turns end 600 above the centre line",
     [] { return CircleUp::create(3.f, Vec2(100, 100), 50.f, 600.f, 2160.f); }, Vec2(), 120, Vec2(150, 700)},
    {"rotation about a point: half way", [] { return RotateArbitrarilyPoint::create(1.f, Vec2(100, 100), 90.f); },
     Vec2(200, 100), 20, Vec2(100 + 100 * kSqrtHalf, 100 + 100 * kSqrtHalf)},
    {"rotation about a point: counter-clockwise to the top",
     [] { return RotateArbitrarilyPoint::create(1.f, Vec2(100, 100), 90.f); }, Vec2(200, 100), 40, Vec2(100, 200)},
    {"ellipse: a quarter sweep is b up",
     [] { return LRTuoyuanBy::create(1.f, Vec2(), 360.f, 0.f, 100.f, 50.f); }, Vec2(10, 10), 10, Vec2(10, 60)},
    {"ellipse: half a sweep is a to the right",
     [] { return LRTuoyuanBy::create(1.f, Vec2(), 360.f, 0.f, 100.f, 50.f); }, Vec2(10, 10), 20, Vec2(110, 10)},
    {"ellipse tilted a quarter turn: b points left",
     [] { return LRTuoyuanBy::create(1.f, Vec2(), 360.f, 90.f, 100.f, 50.f); }, Vec2(10, 10), 10, Vec2(-40, 10)},
    {"parabola lands on its end point",
     [] { return ParabolaMove::create(Vec2(0, 0), Vec2(300, 0), 45.f, 9.8f, parabolaDuration); }, Vec2(), 40,
     Vec2(300, 0)},
    {"parabola to the left lands too",
     [] { return ParabolaMove::create(Vec2(0, 0), Vec2(-300, -50), 60.f, 9.8f, parabolaDuration); }, Vec2(), 80,
     Vec2(-300, -50)},
    // x(u) = 3 (1 - u) u^2 300 + u^3 600 at u = 0.5.
    {"speed bezier of 2 s: the curve's middle after 1 s",
     [] { return BezierToEx::create(1.f, 300.f, {Vec2(0, 0), Vec2(300, 0), Vec2(600, 0)}); }, Vec2(), 40,
     Vec2(187.5f, 0)},
};

}  // namespace

TEST_F(OwnActions, PositionsAtKnownTimes) {
  for (const PathCase& c : kPaths) {
    SCOPED_TRACE(c.what);
    // Some rows stop before their action is over, such as the first circle after 5 of its 120
    // frames. Without this call that action would go on moving the node during the next row.
    node->stopAllActions();
    node->setPosition(c.start);
    engine::FiniteTimeAction* action = c.make();
    ASSERT_NE(action, nullptr);
    node->runAction(action);
    world.step(c.frames);
    EXPECT_NEAR(node->getPositionX(), c.expected.x, 1.5f);
    EXPECT_NEAR(node->getPositionY(), c.expected.y, 1.5f);
  }
}

TEST_F(OwnActions, RotationAboutAPointStartsWhereTheNodeStands) {
  RotateArbitrarilyPoint* turn = RotateArbitrarilyPoint::create(1.f, Vec2(0, 0), 270.f);
  node->setPosition(30, 40);
  // Driven by hand so that progress is exactly zero, which no frame of a running scene would give.
  // The start angle must come from the node's position: (30, 40) is 50 away from the centre, and
  // an assumed angle of zero would make the node jump to (50, 0).
  turn->startWithTarget(node);
  turn->update(0.f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 30.f);
  EXPECT_FLOAT_EQ(node->getPositionY(), 40.f);
}

TEST_F(OwnActions, SpeedBezierTakesItsTimeFromLengthSpeedAndFactor) {
  const engine::BezierConfig straight{Vec2(0, 0), Vec2(300, 0), Vec2(600, 0)};
  EXPECT_NEAR(BezierToEx::create(1.f, 300.f, straight)->getDuration(), 2.f, 0.01f);
  EXPECT_NEAR(BezierToEx::create(1.5f, 300.f, straight)->getDuration(), 3.f, 0.015f);
  EXPECT_EQ(BezierToEx::create(1.f, 0.f, straight), nullptr);
  EXPECT_EQ(BezierToEx::create(INFINITY, 300.f, straight), nullptr);
  EXPECT_EQ(BezierToEx::create(NAN, 300.f, straight), nullptr);
}

TEST_F(OwnActions, SpeedBezierWithAFactorRunsPastTheEndAtTheSameSpeed) {
  const engine::BezierConfig straight{Vec2(0, 0), Vec2(300, 0), Vec2(600, 0)};
  node->runAction(BezierToEx::create(1.5f, 300.f, straight));
  world.step(80);  // the plain move's 2 s
  EXPECT_NEAR(node->getPositionX(), 600.f, 3.f);
  world.step(40);
  // The cubic through the same points, carried on to 1.5 of its parameter.
  const float u = 1.5f;
  const float x = 3 * (1 - u) * u * u * 300 + u * u * u * 600;
  // At 1.5 the first term is -1012.5 and the second 2025, so the node should be near 1012.5, well
  // past the curve's end at 600.
  EXPECT_NEAR(node->getPositionX(), x, 5.f);
  EXPECT_GT(node->getPositionX(), 600.f);
}

TEST_F(OwnActions, ParabolaGivesItsDurationAndRefusesArcsThatCannotLand) {
  float duration = 0.f;
  ASSERT_NE(ParabolaMove::create(Vec2(0, 0), Vec2(300, 0), 45.f, 9.8f, duration), nullptr);
  // b = 3, tan(0.785) = 0.9992: vx = 3 sqrt(4.9 / 2.9976), duration = 3 / vx.
  EXPECT_NEAR(duration, 0.7822f, 0.001f);

  // The marker value shows that a refused arc leaves the caller's duration untouched. The first
  // arc has no horizontal distance to cover. In the second, a 45 degree throw is at most 300 high
  // after 300 across, even without gravity, so it can't reach 400.
  duration = -1.f;
  EXPECT_EQ(ParabolaMove::create(Vec2(0, 0), Vec2(0, 200), 45.f, 9.8f, duration), nullptr);
  EXPECT_EQ(ParabolaMove::create(Vec2(0, 0), Vec2(300, 400), 45.f, 9.8f, duration), nullptr);
  EXPECT_EQ(duration, -1.f);
}
