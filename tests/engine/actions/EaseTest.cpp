// Ease curves: endpoints, known values, mirroring of reverse.

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/HeadlessWorld.h"

using namespace engine;

// The second column is the parameter handed to easeValue. SCOPED_TRACE adds the curve's enum
// number to a failure, since both checks sit on the same lines for the whole table and would not
// tell which curve broke.
TEST(EaseCurves, EveryCurveStartsAtZeroAndEndsAtOne) {
  const std::vector<std::pair<EaseCurve, float>> curves = {
      {EaseCurve::In, 2.f},         {EaseCurve::Out, 2.f},          {EaseCurve::InOut, 3.f},
      {EaseCurve::SineIn, 0.f},     {EaseCurve::SineOut, 0.f},      {EaseCurve::SineInOut, 0.f},
      {EaseCurve::ExponentialIn, 0.f}, {EaseCurve::ExponentialOut, 0.f}, {EaseCurve::ExponentialInOut, 0.f},
      {EaseCurve::BackIn, 0.f},     {EaseCurve::BackOut, 0.f},      {EaseCurve::BackInOut, 0.f},
      {EaseCurve::ElasticIn, 0.3f}, {EaseCurve::ElasticOut, 0.3f},  {EaseCurve::ElasticInOut, 0.3f},
      {EaseCurve::BounceIn, 0.f},   {EaseCurve::BounceOut, 0.f},    {EaseCurve::BounceInOut, 0.f},
  };
  for (const auto& [curve, param] : curves) {
    SCOPED_TRACE(static_cast<int>(curve));
    EXPECT_NEAR(easeValue(curve, 0.f, param), 0.f, 2e-3f);
    EXPECT_NEAR(easeValue(curve, 1.f, param), 1.f, 2e-3f);
  }
}

TEST(EaseCurves, KnownValues) {
  // The rate is an exponent: 0.5 squared is 0.25.
  EXPECT_FLOAT_EQ(easeValue(EaseCurve::In, 0.5f, 2.f), 0.25f);
  // Ease-out takes the inverse exponent: 0.25 to the power 1/2 is 0.5. Mirroring the ease-in, 1 -
  // 0.75 squared, would give 0.4375 instead.
  EXPECT_FLOAT_EQ(easeValue(EaseCurve::Out, 0.25f, 2.f), 0.5f);
  // The first half runs on doubled time and is halved again: 0.25 becomes 0.5, squared 0.25,
  // halved 0.125.
  EXPECT_FLOAT_EQ(easeValue(EaseCurve::InOut, 0.25f, 2.f), 0.125f);
  EXPECT_FLOAT_EQ(easeValue(EaseCurve::InOut, 0.5f, 2.f), 0.5f);
  EXPECT_NEAR(easeValue(EaseCurve::SineOut, 0.5f, 0.f), 0.70710677f, 1e-6f);
  // Rate 0, which tables use: an ease-in jumps to the end at once, an ease-out waits for the end.
  EXPECT_FLOAT_EQ(easeValue(EaseCurve::In, 0.5f, 0.f), 1.f);
  EXPECT_FLOAT_EQ(easeValue(EaseCurve::Out, 0.5f, 0.f), 0.f);
  EXPECT_FLOAT_EQ(easeValue(EaseCurve::Out, 1.f, 0.f), 1.f);
  EXPECT_LT(easeValue(EaseCurve::BackIn, 0.2f, 0.f), 0.f);   // pulls back first
  EXPECT_GT(easeValue(EaseCurve::BackOut, 0.8f, 0.f), 1.f);  // overshoots
  EXPECT_GT(easeValue(EaseCurve::ElasticOut, 0.1f, 0.3f), 1.f);
  EXPECT_NEAR(easeValue(EaseCurve::BounceOut, 1.f / 2.75f, 0.f), 1.f, 1e-5f);  // first bounce lands
  // In-curves mirror out-curves.
  for (float t : {0.1f, 0.3f, 0.7f}) {
    // At t = 0.1 this compares the in-curve there with one minus the out-curve at 0.9.
    EXPECT_NEAR(easeValue(EaseCurve::SineIn, t, 0.f), 1.f - easeValue(EaseCurve::SineOut, 1.f - t, 0.f), 1e-5f);
    EXPECT_NEAR(easeValue(EaseCurve::BounceIn, t, 0.f), 1.f - easeValue(EaseCurve::BounceOut, 1.f - t, 0.f), 1e-5f);
  }
}

TEST(EaseActions, AnEasedMoveFollowsTheCurveAndEndsExactly) {
  testing_support::HeadlessWorld world;
  auto* scene = Scene::create();
  world.run(scene);
  Node* node = Node::create();
  scene->addChild(node);
  // Held in a RefPtr because reverse() is called on it after the action has finished on the node.
  RefPtr<ActionEase> ease = EaseIn::create(MoveBy::create(1.f, Vec2(100, 0)), 2.f);
  node->runAction(ease.get());
  world.stepSeconds(0.5f);
  // Half the time at rate 2 gives 0.25 of the way, so 25 of the 100 points.
  EXPECT_NEAR(node->getPositionX(), 25.f, 1e-3f);
  world.stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(node->getPositionX(), 100.f);

  // Reversing turns both the curve and the move round: In becomes Out, and the node travels back
  // from 100 to 0.
  ActionEase* back = ease->reverse();
  EXPECT_EQ(back->getCurve(), EaseCurve::Out);
  // An in-out curve is its own mirror, so its reverse keeps the curve.
  EXPECT_EQ(EaseBackInOut::create(DelayTime::create(1.f))->reverse()->getCurve(), EaseCurve::BackInOut);
  node->runAction(back);
  world.stepSeconds(1.f);
  EXPECT_NEAR(node->getPositionX(), 0.f, 1e-3f);
}
