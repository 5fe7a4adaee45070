/*
 * Checks how Actor_dragon and Actor_Skill swap, show and hide their pictures around a short flash,
 * which is a child node that removes itself. Each test creates a figure by actor id and adds it to
 * the layer. Most then step the world past the flash and read visibility and the number of
 * children.
 */
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/objects/Actor_Skill.h"
#include "game/battle/objects/Actor_dragon.h"
#include "tests/support/LogCapture.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

class Figures : public BattleFixture {
 protected:
  Figures() : BattleFixture(Content::Pack) {
    loadDragonSheets();
    enterLayer();
  }
};

}  // namespace

TEST_F(Figures, RiderKeepsItsAwakePictureThroughTheFlash) {
  Actor_dragon* rider = Actor_dragon::create(2);
  layer->addChild(rider);
  ASSERT_NE(rider->getNormalPicture(), nullptr);
  EXPECT_TRUE(rider->getNormalPicture()->isVisible());
  EXPECT_FALSE(rider->getAwakePicture()->isVisible());

  rider->setSuper(true);
  rider->disappear();
  // Two pictures and the flash make three; nine frames, 0.225 s, are enough for the flash to go.
  // The rider itself stays on the layer, showing the awake picture.
  EXPECT_EQ(rider->getChildrenCount(), 3u);  // the flash
  world.step(9);
  EXPECT_EQ(rider->getChildrenCount(), 2u);
  EXPECT_FALSE(rider->getNormalPicture()->isVisible());
  EXPECT_TRUE(rider->getAwakePicture()->isVisible());
}

TEST_F(Figures, RiderOfAnUnknownActorShowsPlaceholders) {
  testing_support::LogCapture log;
  Actor_dragon* rider = Actor_dragon::create(77);
  layer->addChild(rider);
  // An unknown id is logged but still gives pictures, so callers can switch them as usual.
  ASSERT_NE(rider->getNormalPicture(), nullptr);
  EXPECT_TRUE(log.contains("77"));
  rider->setSuper(true);
  EXPECT_TRUE(rider->getAwakePicture()->isVisible());
}

TEST_F(Figures, SkillFigureBurstsInAfterItsFlash) {
  Actor_Skill* figure = Actor_Skill::create(2);
  layer->addChild(figure);
  ASSERT_NE(figure->getSpine(), nullptr);
  EXPECT_FALSE(figure->getSpine()->isVisible());
  // The skeleton exists from the start but stays hidden for at least 7 frames and shows by the
  // ninth.
  world.step(7);
  EXPECT_FALSE(figure->getSpine()->isVisible());
  world.step(2);
  EXPECT_TRUE(figure->getSpine()->isVisible());
  ASSERT_NE(figure->getSpine()->getCurrent(0), nullptr);
  EXPECT_EQ(figure->getSpine()->getCurrent(0)->animationName(), "atk");
  EXPECT_EQ(figure->getChildrenCount(), 1u);  // the flash has gone

  // Leaving the layer drops the layer's reference, so this one keeps the figure alive for the
  // getParent check.
  engine::RefPtr heldFigure(figure);
  figure->disappear();
  EXPECT_FALSE(figure->getSpine()->isVisible());
  world.step(9);
  EXPECT_EQ(figure->getParent(), nullptr);
}

TEST_F(Figures, SkillFigureOfAnUnknownActorOnlyFlashes) {
  Actor_Skill* figure = Actor_Skill::create(99);
  layer->addChild(figure);
  EXPECT_EQ(figure->getSpine(), nullptr);
  EXPECT_EQ(figure->getChildrenCount(), 1u);
  world.step(9);
  EXPECT_EQ(figure->getChildrenCount(), 0u);
  // Without a skeleton a further appear adds no second flash.
  figure->appear();
  EXPECT_EQ(figure->getChildrenCount(), 0u);
}

TEST_F(Figures, SkillFigureBobsTenDegreesPerCall) {
  Actor_Skill* figure = Actor_Skill::create(2);
  figure->setPosition(300, 200);
  layer->addChild(figure);
  // The time passed in does not matter, only the number of calls: 9 calls reach 90 degrees, the
  // top of a 20 point swing, and 18 more reach 270, the bottom.
  for (int call = 0; call < 9; ++call) figure->update(0.025f);
  EXPECT_NEAR(figure->getPositionY(), 220.f, 1e-3f);
  for (int call = 0; call < 18; ++call) figure->update(1.f);
  EXPECT_NEAR(figure->getPositionY(), 180.f, 1e-3f);
  EXPECT_FLOAT_EQ(figure->getPositionX(), 300.f);
}
