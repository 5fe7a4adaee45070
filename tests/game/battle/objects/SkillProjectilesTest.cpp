// The skill projectiles: default damage and boxes on entering (a damage set
// afterwards stays), the shared ball flash, the wheel's fade-in, the sword
// trail's flight and the bolt's re-aim.

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/actions/TransformActions.h"
#include "game/battle/objects/OlderSkillProjectiles.h"
#include "game/battle/objects/SkillProjectiles.h"
#include "game/battle/objects/WaveFragment.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

class SkillProjectiles : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    // The count is shared by all balls and outlives a test, so without the reset, which flash
    // shows would depend on the tests run before.
    CFSThunderBall::resetFlashCount();
    for (const char* p : {"flash.png", "wheel.png", "swordTrail.png", "ball/b1.png", "laser.png", "bodybomb/0.png",
                          "ice/hailstone1.png", "ice/hailstone2.png"})
      objects_test::writePicture(world, p, 40, 40);
  }
  template <class T>
  T* add(T* projectile, const Vec2& p = Vec2(400.f, 240.f)) {
    // The position is set before the object joins the field, so whatever it does on entering
    // already sees its final place.
    projectile->setPosition(p);
    field->addObject(projectile);
    return projectile;
  }
  // A live object is a grandchild of the field, and a removed one has no parent, hence the null
  // check first. The caller must hold a reference if the object may have left the field.
  bool inBattle(CFSObject* o) const { return o->getParent() && o->getParent()->getParent() == field; }
};

TEST_F(SkillProjectiles, EnterWithTheirDamageAndBoxesAndKeepALaterDamage) {
  struct Case {
    const char* name;
    // A factory and not a finished object, so that each projectile is made just before it is
    // added.
    std::function<CFSSkillProjectile*()> make;
    float hurt;
    int boxes;
    float boxWidth;
  };
  // The bolt and the arc enter with neither damage nor a box, so their box width isn't checked.
  const Case cases[] = {
      {"tornado", [] { return CFSTornado::create(); }, 20.f, 1, 180.f},
      {"bolt", [] { return CFSThunder::create(); }, 0.f, 0, 0.f},
      {"ball", [] { return CFSThunderBall::create(); }, 10.f, 1, 120.f},
      {"arc", [] { return CFSThunderFrame::create(); }, 0.f, 0, 0.f},
      {"wheel", [] { return CFSWheel::create(); }, 100.f, 1, 162.f},
      {"spread shot", [] { return CFSSanDanBo::create(); }, 20.f, 1, 100.f},
      {"energy bomb", [] { return CFSYuanQiDan::create(); }, 20.f, 1, 20.f},
      {"flash", [] { return ThunderFlash::create(); }, 100.f, 1, 50.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFSSkillProjectile* p = add(c.make());
    EXPECT_TRUE(p->isPenetrate());
    EXPECT_FLOAT_EQ(p->getHurt(), c.hurt);
    ASSERT_EQ(p->getCollideCount(), c.boxes);
    if (c.boxes) {
      EXPECT_FLOAT_EQ(p->getCollide(0)->getSize().width, c.boxWidth);
    }
  }
  // A skill sets the tornado's damage after adding it.
  CFSTornado* tornado = add(CFSTornado::create());
  tornado->setHurt(55.f);
  // The frames matter: the default damage is set on entering, and a later update must not put it
  // back over the skill's own value.
  frames(2);
  EXPECT_FLOAT_EQ(tornado->getHurt(), 55.f);
}

TEST_F(SkillProjectiles, EverySecondBallFlashShows) {
  CFSThunderBall* a = add(CFSThunderBall::create());
  CFSThunderBall* b = add(CFSThunderBall::create(), Vec2(200.f, 240.f));
  const size_t before = a->getChildren().size() + b->getChildren().size();
  a->flash();
  b->flash();
  // Both balls advance one shared count, so of two flashes in a row just one adds a child,
  // whichever ball it belongs to. Summing the children keeps the test from depending on which one.
  EXPECT_EQ(a->getChildren().size() + b->getChildren().size(), before + 1);
  EXPECT_EQ(CFSThunderBall::getFlashCount(), 2u);
  frames(10);  // the flash removes itself after 0.2 s
  EXPECT_EQ(a->getChildren().size() + b->getChildren().size(), before);
}

TEST_F(SkillProjectiles, WheelFadesInAfterASecondAndSettlesWhileSpinning) {
  CFSWheel* wheel = add(CFSWheel::create());
  EXPECT_FALSE(wheel->isRootCamera());
  engine::Node* picture = wheel->getChildren().front();
  // Forty frames are one second, the moment up to which the picture must stay fully transparent.
  // The later checks fall at 3 s, when it is opaque, and at 3.5 s, when its scale has settled at
  // 1.
  frames(40);
  EXPECT_EQ(picture->getOpacity(), 0);
  const float turned = wheel->getRotation();
  frames(80);  // 3 s
  EXPECT_EQ(picture->getOpacity(), 255);
  EXPECT_NE(wheel->getRotation(), turned);
  frames(20);  // 3.5 s
  EXPECT_FLOAT_EQ(picture->getScale(), 1.f);
  EXPECT_EQ(wheel->getContentSize().width, 40.f);
}

TEST_F(SkillProjectiles, SwordTrailFliesOutOfTheWidenedFieldAndAStillOneGoesAtOnce) {
  CFSSwordTrail* trail = CFSSwordTrail::create();
  trail->initBase(1500.f, 0.f, 0.f);
  // The reference keeps the trail alive after the field lets go of it, so that inBattle() can
  // still be asked.
  engine::RefPtr<CFSSwordTrail> held(add(trail, Vec2(400.f, 240.f)));
  // From x 400 to 800 + 800: 1200 points at 1500 a second.
  frames(31);
  EXPECT_TRUE(inBattle(trail));
  frames(2);
  EXPECT_FALSE(inBattle(trail));

  // This one gets no initBase() call and so no speed, and it could never reach the edge that ends
  // a flight.
  CFSSwordTrail* still = CFSSwordTrail::create();
  engine::RefPtr<CFSSwordTrail> held2(add(still));
  frames(1);
  EXPECT_FALSE(inBattle(still));
}

TEST_F(SkillProjectiles, BoltTurnsAndStretchesToItsTarget) {
  CFSThunder* bolt = add(CFSThunder::create(), Vec2(100.f, 100.f));
  ASSERT_NE(bolt->getBeam(), nullptr);
  bolt->setTargetPoint(Vec2(100.f, 400.f));
  // A step of zero time is enough to aim the bolt again. From (100, 100) to (100, 400) is straight
  // up, hence 90 degrees and a length of 300.
  bolt->update(0.f);
  EXPECT_FLOAT_EQ(bolt->getAngle(), 90.f);
  EXPECT_FLOAT_EQ(bolt->getLength(), 300.f);
  frames(1);
  // The beam's end is relative to the bolt and carries the direction itself: (0, 300), not 300
  // along a turned x axis. It is read after a frame has passed.
  EXPECT_NEAR(bolt->getBeam()->getEnd().y, 300.f, 1e-3f);
  EXPECT_NEAR(bolt->getBeam()->getEnd().x, 0.f, 1e-3f);
}

}  // namespace

TEST_F(SkillProjectiles, OlderKindsEnterWithTheirDamageAndBoxesAndOnlyHailIsSpentOnAHit) {
  struct Case {
    const char* name;
    std::function<CFSSkillProjectile*()> make;
    float hurt;
    float boxWidth;
    bool penetrate;
  };
  const Case cases[] = {
      {"thunder blast", [] { return CFSThunderExplore::create(); }, 500.f, 200.f, true},
      {"hailstone", [] { return CFSHailstone::create(); }, 10.f, 36.f, false},
      {"ice shockwave", [] { return CFSIceShockwave::create(); }, 500.f, 900.f, true},
      {"black hole", [] { return CFSBlackHole::create(); }, 100.f, 150.f, true},
      {"black dragon", [] { return CFSBlackDragonTrack::create(); }, 20.f, 100.f, true},
      {"fire wall", [] { return CFSFileWall::create(); }, 5.f, 800.f, true},
      {"fireball", [] { return CFSFileBall::create(); }, 10.f, 70.f, true},
      {"fire explosion", [] { return CFSFileExplore::create(); }, 20.f, 100.f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFSSkillProjectile* p = add(c.make());
    EXPECT_EQ(p->isPenetrate(), c.penetrate);
    EXPECT_FLOAT_EQ(p->getHurt(), c.hurt);
    // Unlike the newer kinds above, each of these has exactly one box, so the width can be checked
    // without a condition.
    ASSERT_EQ(p->getCollideCount(), 1);
    EXPECT_FLOAT_EQ(p->getCollide(0)->getSize().width, c.boxWidth);
  }
}

TEST_F(SkillProjectiles, TheThunderBlastCoversTheScreenFromAThirdOfASecondUntilJustPastHalf) {
  CFSThunderExplore* blast = add(CFSThunderExplore::create());
  ASSERT_FALSE(blast->getChildren().empty()) << "its frames";
  EXPECT_FLOAT_EQ(blast->getChildren().front()->getScale(), 3.f);
  // Asks for the box again on each call, since the blast changes its size while it plays.
  const auto width = [&] { return blast->getCollide(0)->getSize().width; };
  // The checks bracket both changes: the box is small at 0.30 s, covers the 800 by 480 screen at
  // 0.35 s and still at 0.55 s, and is small again at 0.60 s.
  frames(12);  // 0.3 s
  EXPECT_FLOAT_EQ(width(), 200.f);
  frames(2);  // 0.35 s
  EXPECT_FLOAT_EQ(width(), 800.f);
  EXPECT_FLOAT_EQ(blast->getCollide(0)->getSize().height, 480.f);
  frames(8);  // 0.55 s
  EXPECT_FLOAT_EQ(width(), 800.f);
  frames(2);  // 0.6 s
  EXPECT_FLOAT_EQ(width(), 200.f);
}

TEST_F(SkillProjectiles, HailFallsStraightAlongItsAngleWithItsPictureTilted) {
  CFSHailstone* stone = CFSHailstone::create();
  // Speed and direction are given before the stone enters. The angle of -45 is measured
  // counter-clockwise from the right, so it points down and to the right.
  stone->initBase(700.f, -45.f, 0.f);
  add(stone, Vec2(100.f, 480.f));
  ASSERT_FALSE(stone->getChildren().empty());
  EXPECT_FLOAT_EQ(stone->getChildren().front()->getRotation(), -45.f);
  EXPECT_FLOAT_EQ(stone->getRotation(), 0.f) << "only the picture is tilted";
  frames(4);
  const Vec2 moved = stone->getPosition() - Vec2(100.f, 480.f);
  EXPECT_GT(moved.x, 0.f);
  EXPECT_NEAR(moved.x, -moved.y, 0.01f) << "down and to the right at 45 degrees";
  // Four frames are 0.1 s, so the stone covers about 70 units, roughly 49.5 on each axis.
  EXPECT_NEAR(moved.length(), 700.f * 0.1f, 1.f);
}

TEST_F(SkillProjectiles, ABlackDragonFacesTheWayItMoved) {
  CFSBlackDragonTrack* dragon = add(CFSBlackDragonTrack::create(), Vec2(300.f, 200.f));
  // The first update has no earlier movement to take a heading from, so the rotation must stay as
  // it was.
  dragon->sceneToUpdate(0.025f, nullptr);
  EXPECT_FLOAT_EQ(dragon->getRotation(), 0.f) << "not turned before it has moved";
  struct Case {
    Vec2 step;
    float rotation;
  };
  // Node rotation runs clockwise, so the expected value is the negated mathematical angle of the
  // step: up-right is 45 and gives -45, straight down is -90 and gives 90, left is 180 and gives
  // -180.
  const Case cases[] = {{Vec2(10.f, 10.f), -45.f}, {Vec2(0.f, -10.f), 90.f}, {Vec2(-10.f, 0.f), -180.f}};
  for (const Case& c : cases) {
    // The test moves the dragon itself; the update then derives the heading from the change since
    // the previous update.
    dragon->setPosition(dragon->getPosition() + c.step);
    dragon->sceneToUpdate(0.025f, nullptr);
    EXPECT_NEAR(dragon->getRotation(), c.rotation, 1e-3f) << c.step.x << "," << c.step.y;
  }
  // Standing still keeps the last heading.
  dragon->sceneToUpdate(0.025f, nullptr);
  // A step of zero length has no direction, and turning it into an angle anyway would swing the
  // dragon back to 0.
  EXPECT_NEAR(dragon->getRotation(), -180.f, 1e-3f);
}
