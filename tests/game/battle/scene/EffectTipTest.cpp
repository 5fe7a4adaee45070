/*
 * Plays an effect_tip's five startFly variants and reads its five sprite copies back between
 * frames. A typical test makes a tip on a running layer, starts one variant, steps the world and
 * compares position, scale and opacity with a schedule worked out beforehand. A frame lasts 0.025
 * s at full speed, so 40 steps are one second. The later tests turn to lifetime and failure: a tip
 * destroyed mid-play, one that outlives its parent, one with no picture and one with no battle to
 * stand in.
 */
#include "game/battle/scene/effect_tip.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/support/LogCapture.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

const Vec2 kAt(400, 300);

// A stamp of "blink.png" in a running layer.
class Stamp : public BattleFixture {
 protected:
  Stamp() : BattleFixture(Content::Pack) { enterLayer(); }
  // The caller owns the tip, so a test can destroy it at a chosen moment; otherwise it dies with
  // the test body, before the fixture does.
  std::unique_ptr<effect_tip> make() { return std::make_unique<effect_tip>("blink.png", layer); }
  // Frames of the battle slowed to a tenth, as the title stamps play: 0.0025 game seconds each.
  void slowTo(float scale) { engine::Director::instance()->getScheduler()->setTimeScale(scale); }
};

}  // namespace

TEST_F(Stamp, CopiesParkOutOfSightUntilTheFirstPlay) {
  auto tip = make();
  for (int k = 0; k < 5; ++k) {
    ASSERT_NE(tip->getSprite(k), nullptr);
    EXPECT_EQ(tip->getSprite(k)->getParent(), layer);
    EXPECT_EQ(tip->getSprite(k)->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(tip->getSprite(k)->getPositionX(), -250.f);
  }
}

TEST_F(Stamp, TitleStampLandsThenIsGoneWhateverItsDelay) {
  for (float delay : {0.f, 0.3f, 0.6f}) {
    SCOPED_TRACE(delay);
    auto tip = make();
    slowTo(0.1f);
    tip->startFly(kAt, 0.15f, delay);
    engine::Sprite* main = tip->getSprite(0);
    EXPECT_EQ(main->getPosition(), kAt);
    // Checked before the first step: startFly itself has to put the copies in their starting
    // state, or one frame would show them at the wrong size.
    EXPECT_FLOAT_EQ(tip->getSprite(1)->getScale(), 0.f);
    EXPECT_FLOAT_EQ(tip->getSprite(2)->getScale(), 10.f);
    EXPECT_EQ(main->getOpacity(), 0);
    // Fully visible 0.1 x (delay + 0.15) game seconds in.
    const int landed = int(0.1f * (delay + 0.15f) / 0.0025f + 0.5f);
    world.step(landed);
    EXPECT_EQ(main->getOpacity(), 255);
    EXPECT_FLOAT_EQ(main->getScale(), 1.f);
    // Gone 0.1 x 0.15 + 0.125 = 0.14 game seconds in, back on its place after the shake.
    world.step(56 - landed);
    EXPECT_EQ(main->getOpacity(), 0);
    EXPECT_EQ(main->getPosition(), kAt);
    world.step(40);
    for (int k = 1; k < 5; ++k) EXPECT_EQ(tip->getSprite(k)->getOpacity(), 0) << k;
    EXPECT_FLOAT_EQ(tip->getSprite(4)->getScale(), 1.9f);
    slowTo(1.f);
  }
}

TEST_F(Stamp, FullTimeStampKeepsItsMainCopy) {
  auto tip = make();
  // Unlike startFly, this one leaves copy 0 showing after a full second, while copy 3 has faded
  // out at its final size.
  tip->startFly4(kAt, 0.2f, 0.f);
  world.step(40);
  EXPECT_EQ(tip->getSprite(0)->getOpacity(), 255);
  EXPECT_EQ(tip->getSprite(0)->getPosition(), kAt);
  EXPECT_EQ(tip->getSprite(3)->getOpacity(), 0);
  EXPECT_FLOAT_EQ(tip->getSprite(3)->getScale(), 1.7f);
}

TEST_F(Stamp, ConvergingAfterimagesMeetOnTheMainCopy) {
  auto tip = make();
  tip->startFly2(kAt, 0.5f, 0.f);
  // The copies start on both sides of the target, copy 3 at x = 380 and copy 2 at x = 410, and
  // need the whole 0.5 s, 20 frames, to meet.
  EXPECT_FLOAT_EQ(tip->getSprite(3)->getPositionX(), kAt.x - 20.f);
  EXPECT_FLOAT_EQ(tip->getSprite(2)->getPositionX(), kAt.x + 10.f);
  EXPECT_EQ(tip->getSprite(0)->getOpacity(), 120);
  EXPECT_EQ(tip->getSprite(4)->getOpacity(), 0);
  world.step(20);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(tip->getSprite(k)->getPosition(), kAt) << k;
    EXPECT_EQ(tip->getSprite(k)->getOpacity(), 255) << k;
  }
  world.step(24);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(tip->getSprite(k)->getOpacity(), 0) << k;
}

TEST_F(Stamp, BurstRingsIgnoreDurationAndDelay) {
  auto first = make();
  auto second = make();
  first->startFly3(kAt, 0.1f, 0.f);
  // The 50 frames last 1.25 s, less than this 2 s delay. If the delay counted, the second tip
  // would still be waiting while the first one played.
  second->startFly3(kAt, 3.f, 2.f);
  for (int frame = 0; frame < 50; ++frame) {
    world.step();
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(first->getSprite(k)->getOpacity(), second->getSprite(k)->getOpacity()) << frame;
      EXPECT_FLOAT_EQ(first->getSprite(k)->getScale(), second->getSprite(k)->getScale()) << frame;
    }
  }
  EXPECT_FLOAT_EQ(first->getSprite(4)->getScale(), 2.4f);
  EXPECT_EQ(first->getSprite(0)->getOpacity(), 0);
}

TEST_F(Stamp, EchoRingsGrowFromThePictureAsItStands) {
  auto tip = make();
  // One copy is enlarged beforehand to show that the animation starts from the current scale: copy
  // 2 shrinks from 2 to 1.24 while copy 0 grows from 1 to 1.08.
  tip->getSprite(2)->setScale(2.f);
  tip->startFly5(kAt, 0.f, 0.f);
  world.step(10);
  EXPECT_GT(tip->getSprite(0)->getScale(), 1.f);
  EXPECT_LT(tip->getSprite(0)->getScale(), 1.08f);
  EXPECT_GT(tip->getSprite(2)->getScale(), 1.24f);  // shrinking from where it stood
  EXPECT_GT(tip->getSprite(0)->getOpacity(), 0);
  world.step(10);
  const float scales[5] = {1.08f, 1.16f, 1.24f, 1.32f, 1.4f};
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(tip->getSprite(k)->getScale(), scales[k]) << k;
    EXPECT_EQ(tip->getSprite(k)->getOpacity(), 0) << k;
  }
}

TEST_F(Stamp, DeletedMidPlayItDisappearsAtOnce) {
  auto tip = make();
  tip->startFly4(kAt, 0.2f, 0.f);
  world.step(3);
  const size_t before = layer->getChildrenCount();
  tip.reset();
  EXPECT_EQ(layer->getChildrenCount(), before - 5);
  // A second of further frames gives an action left behind by the deleted tip the chance to run.
  world.step(40);
}

TEST_F(Stamp, DeletedAfterItsParentHasGoneIsSafe) {
  engine::Node* parent = engine::Node::create();
  layer->addChild(parent);
  auto tip = std::make_unique<effect_tip>("blink.png", parent);
  // The tip still exists when the node holding its copies leaves the layer, so its destructor
  // cannot count on that parent being there.
  layer->removeChild(parent);
  world.step();
  tip.reset();
}

TEST_F(Stamp, MissingPictureStampsAPlaceholder) {
  testing_support::LogCapture log;
  effect_tip tip("tips/no_such_tip.png", layer);
  EXPECT_EQ(tip.getSprite(0)->getTexture(), engine::TextureCache::instance().getPlaceholder());
  EXPECT_TRUE(log.contains("tips/no_such_tip.png"));
  tip.startFly3(kAt, 0.f, 0.f);
  world.step(5);
}

TEST_F(Stamp, WithoutABattleTheBattleStampShowsNothing) {
  testing_support::LogCapture log;
  effect_tip tip("blink.png");
  EXPECT_EQ(tip.getSprite(0), nullptr);
  EXPECT_TRUE(log.contains("blink.png"));
  // There are no copies here, so each variant has to cope with null sprites.
  tip.startFly(kAt, 0.15f, 0.f);
  tip.startFly2(kAt, 0.15f, 0.f);
  tip.startFly3(kAt, 0.f, 0.f);
  tip.startFly4(kAt, 0.2f, 0.f);
  tip.startFly5(kAt, 0.f, 0.f);
  world.step(5);
}
