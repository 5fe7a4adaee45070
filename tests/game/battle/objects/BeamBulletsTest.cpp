// The beam bullets: the laser's growth, its contact flare and the shared
// darkening layer; the torch's reveal and sweeps.

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "engine/scene/ClippingNode.h"
#include "game/battle/objects/CFSBulletLaser.h"
#include "game/battle/objects/CFSTorch.h"
#include "game/data/BulletTable.h"
#include "game/data/Singleton.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;
using objects_test::TestObject;

namespace {

// Builds one laser row of the bullet table. The flare switch adds two effect pictures and their
// box, and the black switch sets ScreenToBlack. Speed 2000 and a box 800 wide are the same for
// both rows, so the lengths in the tests below follow from frame counts: a frame is 0.025 s, which
// is 50 points of growth.
std::string laser(int tid, bool flare, bool black) {
  return "<laser><TID>" + std::to_string(tid) +
         "</TID><Hurt>5</Hurt><Speed>2000</Speed><CollidesExps>obb(0,0,800,24)</CollidesExps>"
         "<LightExpsList>light(beam.png,1.0)</LightExpsList>"
         "<HeadFramesFilePath>spark.png</HeadFramesFilePath><HeadCollidesExps>obb(0,0,30,30)</HeadCollidesExps>" +
         std::string(flare ? "<LightEffectPathList>spark.png,spark.png</LightEffectPathList>"
                             "<LightEffectCollidesExps>obb(0,0,40,40)</LightEffectCollidesExps>"
                           : "") +
         "<ScreenToBlack>" + (black ? "1" : "0") + "</ScreenToBlack></laser>";
}

class BeamBullets : public FieldBattleFixture {
 protected:
  // The pictures and the XML have to be written before loadXml, and the table has to be loaded
  // before a test calls create with a TID. The enemy enters the field here so that fire can use
  // its object id as the creator.
  void SetUp() override {
    FieldBattleFixture::SetUp();
    objects_test::writePicture(world, "beam.png", 32, 16);
    objects_test::writePicture(world, "spark.png", 8, 8);
    objects_test::writePicture(world, "flame.png", 200, 40);
    world.writeContent("xml/bullet.xml",
                       laser(1, true, false) + laser(2, false, true) +
                           "<torch><TID>1</TID><TextureFilePath>flame.png</TextureFilePath><Hurt>6</Hurt>"
                           "<Speed>400</Speed><CollidesExps>obb(0,0,200,40)</CollidesExps><STBeginAt>-30</STBeginAt>"
                           "<STEndAt>30</STEndAt><STDuration>1</STDuration><STCount>2</STCount></torch>");
    ASSERT_TRUE(CTBulletManager::instance()->loadXml("xml/bullet.xml"));
    enemy = TestObject::create();
    field->addObject(enemy);
  }
  // The bullet table is reached through a singleton, so it is reset here to keep this fixture's
  // rows out of later tests.
  void TearDown() override { resetSingletons(); }
  template <class T>
  T* fire(T* bullet, const Vec2& p) {
    // Creator and position are set before addObject, so the bullet already has both when it enters
    // the field.
    bullet->setCreatorID(enemy->getObjectId());
    bullet->setPosition(p);
    field->addObject(bullet);
    return bullet;
  }
  // A bullet in battle hangs two levels below the field, so the check goes through the parent's
  // parent. The first half guards a bullet that has been removed and has no parent.
  bool inBattle(CFSObject* o) const { return o->getParent() && o->getParent()->getParent() == field; }
  TestObject* enemy = nullptr;
};

TEST_F(BeamBullets, LaserGrowsToTheFieldWidthAndShortensToItsContact) {
  CFSBulletLaser* beam = fire(CFSBulletLaser::create(1), Vec2(100.f, 240.f));
  EXPECT_TRUE(beam->isLaser());
  frames(8);
  EXPECT_NEAR(beam->getLength(), 400.f, 0.5f);  // 2000 points a second
  frames(8);
  EXPECT_NEAR(beam->getLength(), 800.f, 0.5f);
  // The head is placed in the beam's own coordinates: the beam starts at x 100 in the field, yet
  // its head reads 800, the length itself.
  EXPECT_NEAR(beam->getHead()->getPositionX(), 800.f, 0.5f);

  SOBBResult result;
  result.m_point = Vec2(400.f, 240.f);  // 300 points to its right
  beam->collideSuccess(enemy, result);
  EXPECT_FLOAT_EQ(beam->getLength(), 300.f);
  ASSERT_NE(beam->getFlare(), nullptr);
  EXPECT_EQ(beam->getFlare()->getChildren().size(), 18u);  // nine sparks per picture
  // Unlike the head, the flare sits at the contact point in field coordinates: 400, not the beam's
  // length of 300.
  EXPECT_EQ(beam->getFlare()->getPosition(), Vec2(400.f, 240.f));
  // Tag 3 is the flare's own box. It exists while the flare does and is gone after collideLose,
  // whereas tag 1 is the box of the beam.
  EXPECT_NE(beam->getCollideWithTag(3), nullptr);
  // The last contact of a frame counts.
  result.m_point = Vec2(350.f, 240.f);
  // A second touch before any frame has run: 350 - 100 gives 250, and the frame that follows adds
  // no 50 points, because a beam in contact holds its length.
  beam->collideSuccess(enemy, result);
  frames(1);
  EXPECT_FLOAT_EQ(beam->getLength(), 250.f);
  EXPECT_NE(beam->getCollideWithTag(3), nullptr);

  // Flare and box go within this call, before another frame runs.
  beam->collideLose();
  EXPECT_EQ(beam->getFlare(), nullptr);
  EXPECT_EQ(beam->getCollideWithTag(3), nullptr);
  frames(1);
  EXPECT_NEAR(beam->getLength(), 300.f, 0.5f);  // grows again from where it was
  // The box is brought up to date by hand before it is read. Its width follows the present length,
  // 250 + 50 = 300, not the 800 written in the table.
  beam->updateOBB(0.f);
  EXPECT_NEAR(beam->getCollideWithTag(1)->getSize().width, 300.f, 0.5f);
}

// Row 2 has no effect pictures, so a touch at 100 points neither shortens the beam nor makes a
// flare: four frames of 50 points still give 200.
TEST_F(BeamBullets, LaserWithoutFlarePicturesIgnoresTouches) {
  CFSBulletLaser* beam = fire(CFSBulletLaser::create(2), Vec2(0.f, 240.f));
  frames(4);
  SOBBResult result;
  result.m_point = Vec2(100.f, 240.f);
  beam->collideSuccess(enemy, result);
  EXPECT_NEAR(beam->getLength(), 200.f, 0.5f);
  EXPECT_EQ(beam->getFlare(), nullptr);
}

TEST_F(BeamBullets, DarkeningLasersShareOneLayerAndTheFirstToGoRemovesIt) {
  CFSBulletLaser* first = fire(CFSBulletLaser::create(2), Vec2(0.f, 200.f));
  fire(CFSBulletLaser::create(2), Vec2(0.f, 300.f));
  int layers = 0;
  // Counting by name is needed because getChildByName returns a single node and would hide a
  // second layer.
  for (engine::Node* child : field->getChildren()) layers += child->getName() == CFSBulletLaser::kBlackName ? 1 : 0;
  EXPECT_EQ(layers, 1);
  engine::Node* black = field->getChildByName(CFSBulletLaser::kBlackName);
  ASSERT_NE(black, nullptr);
  EXPECT_EQ(black->getLocalZOrder(), -1);
  frames(5);
  EXPECT_EQ(black->getOpacity(), 128);
  // The second laser is still in the field at this point, but the layer goes with the first one.
  first->removeFromParentAndCleanup(true);
  EXPECT_EQ(field->getChildByName(CFSBulletLaser::kBlackName), nullptr);
}

TEST_F(BeamBullets, TorchRevealsItsFlameAndLeavesAfterItsSweeps) {
  // The torch takes itself out of the battle at the end, so the reference keeps it alive for the
  // last check.
  engine::RefPtr<CFSTorch> torch(fire(CFSTorch::create(1), Vec2(400.f, 240.f)));
  ASSERT_NE(torch->getClip(), nullptr);
  EXPECT_FLOAT_EQ(torch->getRotation(), -30.f);
  frames(20);  // half a second: 200 of 800 points shown
  EXPECT_NEAR(torch->getLength(), 200.f, 0.5f);
  EXPECT_NEAR(torch->getClip()->getStencil()->getScaleX(), 0.25f, 0.001f);
  EXPECT_NEAR(torch->getRotation(), 0.f, 0.5f);  // half way through its first sweep
  frames(60);  // 2 s: back at the start, one cycle
  EXPECT_EQ(torch->getSweepCount(), 1);
  EXPECT_TRUE(inBattle(torch.get()));
  // Frame 159 in total, 3.975 s, just short of two cycles of 2 s each. A cycle is one sweep there
  // and one back, so STCount 2 with STDuration 1 lasts 4 s.
  frames(79);
  EXPECT_TRUE(inBattle(torch.get()));
  frames(2);  // 4 s: the second cycle ends it
  EXPECT_FALSE(inBattle(torch.get()));
}

}  // namespace
