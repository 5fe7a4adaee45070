// The skill projectiles: default damage and boxes on entering (a damage set
// afterwards stays), the shared ball flash, the wheel's fade-in, the sword
// trail's flight and the bolt's re-aim.

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/RefPtr.h"
#include "game/battle/objects/SkillProjectiles.h"
#include "game/battle/objects/WaveFragment.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/game/battle/objects/BattleFixture.h"

using engine::Vec2;

namespace {

class SkillProjectiles : public objects_test::BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    CFSThunderBall::resetFlashCount();
    for (const char* p : {"flash.png", "wheel.png", "swordTrail.png", "ball/b1.png", "laser.png"})
      objects_test::writePicture(world, p, 40, 40);
  }
  template <class T>
  T* add(T* projectile, const Vec2& p = Vec2(400.f, 240.f)) {
    projectile->setPosition(p);
    field->addObject(projectile);
    return projectile;
  }
  bool inBattle(CFSObject* o) const { return o->getParent() && o->getParent()->getParent() == field; }
};

TEST_F(SkillProjectiles, EnterWithTheirDamageAndBoxesAndKeepALaterDamage) {
  struct Case {
    const char* name;
    std::function<CFSSkillProjectile*()> make;
    float hurt;
    int boxes;
    float boxWidth;
  };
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
  frames(2);
  EXPECT_FLOAT_EQ(tornado->getHurt(), 55.f);
}

TEST_F(SkillProjectiles, EverySecondBallFlashShows) {
  CFSThunderBall* a = add(CFSThunderBall::create());
  CFSThunderBall* b = add(CFSThunderBall::create(), Vec2(200.f, 240.f));
  const size_t before = a->getChildren().size() + b->getChildren().size();
  a->flash();
  b->flash();
  EXPECT_EQ(a->getChildren().size() + b->getChildren().size(), before + 1);
  EXPECT_EQ(CFSThunderBall::getFlashCount(), 2u);
  frames(10);  // the flash removes itself after 0.2 s
  EXPECT_EQ(a->getChildren().size() + b->getChildren().size(), before);
}

TEST_F(SkillProjectiles, WheelFadesInAfterASecondAndSettlesWhileSpinning) {
  CFSWheel* wheel = add(CFSWheel::create());
  EXPECT_FALSE(wheel->isRootCamera());
  engine::Node* picture = wheel->getChildren().front();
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
  engine::RefPtr<CFSSwordTrail> held(add(trail, Vec2(400.f, 240.f)));
  // From x 400 to 800 + 800: 1200 points at 1500 a second.
  frames(31);
  EXPECT_TRUE(inBattle(trail));
  frames(2);
  EXPECT_FALSE(inBattle(trail));

  CFSSwordTrail* still = CFSSwordTrail::create();
  engine::RefPtr<CFSSwordTrail> held2(add(still));
  frames(1);
  EXPECT_FALSE(inBattle(still));
}

TEST_F(SkillProjectiles, BoltTurnsAndStretchesToItsTarget) {
  CFSThunder* bolt = add(CFSThunder::create(), Vec2(100.f, 100.f));
  ASSERT_NE(bolt->getBeam(), nullptr);
  bolt->setTargetPoint(Vec2(100.f, 400.f));
  bolt->update(0.f);
  EXPECT_FLOAT_EQ(bolt->getAngle(), 90.f);
  EXPECT_FLOAT_EQ(bolt->getLength(), 300.f);
  frames(1);
  EXPECT_NEAR(bolt->getBeam()->getEnd().y, 300.f, 1e-3f);
  EXPECT_NEAR(bolt->getBeam()->getEnd().x, 0.f, 1e-3f);
}

}  // namespace
