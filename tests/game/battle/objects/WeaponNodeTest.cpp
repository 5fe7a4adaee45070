/*
 * Checks how a WeaponNode finds its place around a moving centre and what it shows there. The
 * place lies at the radius, 50 unless set, from the centre along the node's angle.
 * SetPosImmediately jumps to it, while setCenter only moves the goal, and each later frame covers
 * a fifth of the way left. The look is made of child nodes chosen by the type number, so fading,
 * pausing and the kinds are judged through the children.
 */
#include "game/battle/objects/WeaponNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/LogCapture.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

class Pearl : public BattleFixture {
 protected:
  Pearl() : BattleFixture(Content::Pack) {
    loadDragonSheets();
    enterLayer();
  }
  WeaponNode* add(float angle, int type) {
    WeaponNode* pearl = WeaponNode::create(angle, type);
    layer->addChild(pearl);
    return pearl;
  }
  template <typename T>
  int childrenOf(const WeaponNode* pearl) const {
    int n = 0;
    // Counts by dynamic_cast, so a child of a class derived from T counts too, and a pearl without
    // children gives 0.
    for (engine::Node* child : pearl->getChildren()) n += dynamic_cast<T*>(child) ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(Pearl, StandsOnItsPlaceAndStaysWhileTheCentreStays) {
  WeaponNode* above = add(float(M_PI) / 2.f, 0);
  above->SetPosImmediately(Vec2(200, 100));
  // x needs a tolerance because float(M_PI) / 2 is not exactly a quarter turn, so its cosine is
  // tiny but not 0.
  EXPECT_NEAR(above->getPositionX(), 200.f, 1e-4f);
  EXPECT_FLOAT_EQ(above->getPositionY(), 150.f);
  world.step(5);
  EXPECT_NEAR(above->getPositionX(), 200.f, 1e-4f);
  EXPECT_FLOAT_EQ(above->getPositionY(), 150.f);
}

TEST_F(Pearl, GlidesAFifthOfTheRemainingWayEachFrame) {
  WeaponNode* below = add(-float(M_PI) / 2.f, 1);
  below->SetPosImmediately(Vec2(200, 100));
  below->setCenter(300, 100);
  // The goal is (300, 50), straight below the new centre. From x = 200 the steps are 100 / 5 = 20,
  // then 80 / 5 = 16, 12.8 and 10.24.
  const float expectedX[] = {220.f, 236.f, 248.8f, 259.04f};
  for (float x : expectedX) {
    world.step();
    EXPECT_NEAR(below->getPositionX(), x, 1e-3f);
    EXPECT_NEAR(below->getPositionY(), 50.f, 1e-4f);
  }
}

TEST_F(Pearl, ARadiusMovesItsPlace) {
  WeaponNode* pearl = add(float(M_PI) / 2.f, 0);
  pearl->setAroundRadius(80.f);
  pearl->SetPosImmediately(Vec2(200, 100));
  EXPECT_FLOAT_EQ(pearl->getPositionY(), 180.f);
  // A new radius only shifts the goal; the pearl stays at 180 until the next frame.
  pearl->setAroundRadius(30.f);
  world.step();
  EXPECT_NEAR(pearl->getPositionY(), 170.f, 1e-3f);  // a fifth of the way to 130
}

TEST_F(Pearl, FadeTakesItsLookToTheOpacity) {
  for (int type : {0, 1}) {
    SCOPED_TRACE(type);
    WeaponNode* pearl = add(0.f, type);
    ASSERT_GT(pearl->getChildrenCount(), 0u);
    pearl->Fade(0.1f, 40);
    // Twice the length of the fade, so the children have reached the target and are not on the way
    // to it.
    world.stepSeconds(0.2f);
    for (engine::Node* child : pearl->getChildren()) EXPECT_EQ(child->getOpacity(), 40);
    EXPECT_EQ(pearl->getOpacity(), 255) << "the pearl itself keeps its opacity";
  }
}

TEST_F(Pearl, LooksFollowTheKind) {
  struct {
    int type;
    // Number of children of each class that the type gives; 9 has no look and so no child.
    int skeletons, sprites, particles;
  } const kinds[] = {{0, 1, 0, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}, {3, 1, 0, 0}, {9, 0, 0, 0}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.type);
    WeaponNode* pearl = add(0.f, k.type);
    EXPECT_EQ(childrenOf<engine::SkeletonAnimation>(pearl), k.skeletons);
    EXPECT_EQ(childrenOf<engine::Sprite>(pearl), k.sprites);
    EXPECT_EQ(childrenOf<engine::ParticleSystem>(pearl), k.particles);
  }
}

TEST_F(Pearl, UnknownKindIsInvisibleButStillGlides) {
  WeaponNode* pearl = add(0.f, 7);
  pearl->SetPosImmediately(Vec2(0, 0));
  pearl->setCenter(100, 0);
  world.step();
  EXPECT_EQ(pearl->getChildrenCount(), 0u);
  // At angle 0 the pearl starts at 50 and its goal becomes 150, so one frame takes it to 50 + 100
  // / 5.
  EXPECT_NEAR(pearl->getPositionX(), 70.f, 1e-4f);
}

TEST_F(Pearl, PauseStopsItsAnimationWithIt) {
  WeaponNode* pearl = add(0.f, 0);
  engine::SkeletonAnimation* skeleton = nullptr;
  for (engine::Node* child : pearl->getChildren()) {
    if (auto* s = dynamic_cast<engine::SkeletonAnimation*>(child)) skeleton = s;
  }
  ASSERT_NE(skeleton, nullptr);
  world.step(2);
  // The time of track 0 must stand still while the pearl is paused and run on after resume, which
  // shows that both calls reach the child.
  const float before = skeleton->getCurrent(0)->time;
  pearl->pause();
  world.step(4);
  EXPECT_FLOAT_EQ(skeleton->getCurrent(0)->time, before);
  pearl->resume();
  world.step(4);
  EXPECT_GT(skeleton->getCurrent(0)->time, before);
}

TEST(PearlWithoutContent, MissingSkeletonShowsAPlaceholderAndALogLine) {
  testing_support::LogCapture log;
  testing_support::HeadlessWorld world;
  engine::Scene* scene = engine::Scene::create();
  world.run(scene);
  WeaponNode* pearl = WeaponNode::create(0.f, 3);
  scene->addChild(pearl);
  // Type 3 has a skeleton as its only child, so the one child found here is what took the
  // skeleton's place.
  ASSERT_EQ(pearl->getChildrenCount(), 1u);
  auto* stand = dynamic_cast<engine::Sprite*>(pearl->getChildren()[0]);
  ASSERT_NE(stand, nullptr);
  EXPECT_EQ(stand->getTexture(), engine::TextureCache::instance().getPlaceholder());
  EXPECT_TRUE(log.contains("bead/anlong_longzhu.json"));
  world.step(3);
}
