// Straight bullets, fans, timed sets and spirals in a headless battle.

#include <cmath>

#include "game/battle/objects/CFSBulletCommon.h"
#include "game/battle/objects/CFSBulletSet.h"
#include "game/battle/objects/CFSBulletShot.h"
#include "game/battle/objects/CFSBulletSpiral.h"
#include "game/battle/objects/CFSEnemy.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

// Launches bullets from short expressions in a headless battle and compares their paths, timing
// and creators with values worked out by hand. A test writes its bullet table, enters the battle
// and then calls launch, which places the bullet before adding it. Time passes only through
// world.step and world.stepSeconds, at 40 frames a second. Directions are measured by angleOf in
// degrees from 0 up to 360, so one pointing straight down reads 270 and not -90.
float angleOf(const Vec2& v) {
  float a = std::atan2(v.y, v.x) * 180.f / float(M_PI);
  return a < 0.f ? a + 360.f : a;
}

const char* const kEnemy =
    "<enemy><TID>1</TID><Type>0</Type><HP>100</HP><CollideHurt>5</CollideHurt><Score>10</Score>"
    "<CollidesExps>obb(0,0,40,40)</CollidesExps><DropGold>3</DropGold></enemy>";

class BulletFlight : public LevelBattleFixture {
 protected:
  // Leaves out the bullet table and the entering: each test that needs them writes its own bullets
  // first and then enters.
  void SetUp() override {
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(100)end()</BatchLinked>");
    writeTable("enemy.xml", kEnemy);
  }
  // A bullet of the expression made for creator, placed and added.
  template <class T>
  T* launch(CFSObject* creator, const std::string& exps, const Vec2& at) {
    auto* bullet = dynamic_cast<T*>(CFightScene::createToOne(creator, exps, false));
    // An expression that yields another class gives null before anything is added to the battle.
    if (!bullet) return nullptr;
    // The position comes before addChild because a shot or a set launches as soon as it is added,
    // from where it then stands.
    bullet->setPositionOut(at);
    battle->addChild(bullet);
    return bullet;
  }
  CFSEnemy* addEnemy(const Vec2& at) {
    CFSEnemy* enemy = CFSEnemy::create(1);
    enemy->setPosition(at);
    battle->addChild(enemy);
    return enemy;
  }
};

TEST_F(BulletFlight, StraightBulletFliesUntilItLeavesTheWidenedField) {
  writeTable("bullet.xml", commonRecord(1, 100.f, 0.f, 7));
  enter();
  auto* bullet = launch<CFSBulletCommon>(nullptr, "bullet_common(1,0,0)", Vec2(400.f, 240.f));
  ASSERT_NE(bullet, nullptr);
  EXPECT_FLOAT_EQ(bullet->getHurt(), 7.f);
  // Along +x from 400 the widened field (800 + 2 x 800 wide) ends at 1600: 12 s at 100.
  EXPECT_NEAR(bullet->_speedToDuration(), 12.f, 1e-3f);
  EXPECT_FLOAT_EQ(bullet->getRotation(), 90.f);
  engine::RefPtr heldBullet(bullet);
  // 400 + 6 x 100 = 1000. The next step ends at 11.9 s, just short of the 12 s flight, and the
  // last at 12.1 s, just past it.
  world.stepSeconds(6.f);
  EXPECT_NEAR(bullet->getPositionX(), 1000.f, 3.f);
  EXPECT_NEAR(bullet->getPositionY(), 240.f, 1e-3f);
  world.stepSeconds(5.9f);
  EXPECT_NE(bullet->getParent(), nullptr);
  world.stepSeconds(0.2f);
  EXPECT_EQ(bullet->getParent(), nullptr);
}

// With no speed there is no time in which to reach the edge; the duration is 0 and the bullet goes
// instead of hanging in the field.
TEST_F(BulletFlight, StillBulletLeavesAtOnce) {
  writeTable("bullet.xml", commonRecord(1, 0.f, 0.f, 7));
  enter();
  auto* bullet = launch<CFSBulletCommon>(nullptr, "bullet_common(1,0,0)", Vec2(400.f, 240.f));
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->_speedToDuration(), 0.f);
  world.step(2);
  EXPECT_TRUE(all<CFSBulletCommon>().empty());
}

TEST_F(BulletFlight, ShotFiresAFanAlternatingSides) {
  writeTable("bullet.xml", commonRecord(1, 200.f, 0.f, 7) +
                               "<shot><TID>1</TID><BulletExps>bullet_common(1,0,0)</BulletExps><Count>5</Count>"
                               "<Atgle>15</Atgle><InitAtgle>180</InitAtgle><Radius>40</Radius></shot>");
  enter();
  ASSERT_NE(launch<CFSBulletShot>(nullptr, "bullet_shot(1,0,0)", Vec2(400.f, 240.f)), nullptr);
  // The fan is there without a single frame stepped, so adding the shot is what fires it.
  const std::vector<CFSBulletCommon*> fan = all<CFSBulletCommon>();
  ASSERT_EQ(fan.size(), 5u);
  // Offsets from 180 run 0, +15, -15, +30, -30. Each bullet starts 40 points out along its own
  // angle, so the first stands at x = 360.
  const float expected[] = {180.f, 195.f, 165.f, 210.f, 150.f};
  for (size_t i = 0; i < fan.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(angleOf(fan[i]->getVelocity()), expected[i], 1e-3f);
    const float a = expected[i] * float(M_PI) / 180.f;
    EXPECT_NEAR(fan[i]->getInit().x, 40.f * std::cos(a), 1e-3f);
    EXPECT_NEAR(fan[i]->getInit().y, 40.f * std::sin(a), 1e-3f);
    EXPECT_NEAR(fan[i]->getPositionX(), 400.f + 40.f * std::cos(a), 1e-3f);
  }
  world.step(2);
  EXPECT_TRUE(all<CFSBulletShot>().empty());
}

class BulletSet : public BulletFlight {
 protected:
  void enterWithSet(const std::string& linked) {
    // At a speed of 0.1 the bullets drift about a tenth of a point in a second, within the 0.5
    // allowed when their launch place is checked.
    writeTable("bullet.xml", commonRecord(1, 0.1f, 180.f, 7) + "<set><TID>1</TID><expsBulletLinked>" + linked +
                                 "</expsBulletLinked></set>");
    enter();
    enemy = addEnemy(Vec2(600.f, 240.f));
    set = launch<CFSBulletSet>(enemy, "bullet_set(1,0,0)", Vec2(0.f, 0.f));
    ASSERT_NE(set, nullptr);
    // Holds the set after it leaves the battle, so that the tests can ask for its parent.
    m_heldSet = set;
  }
  CFSEnemy* enemy = nullptr;
  CFSBulletSet* set = nullptr;
  engine::RefPtr<CFSBulletSet> m_heldSet;
};

TEST_F(BulletSet, LaunchesOnTimeAndEndsWithoutWaitingOnItsLastDelay) {
  enterWithSet("bullet_common(1,0,0)delayTime(1)bullet_common(1,0,0)delayTime(2)");
  EXPECT_EQ(all<CFSBulletCommon>().size(), 1u);
  // The second bullet is due at 1 s: one bullet at 0.95 s, two at 1.05 s. The set is gone two
  // frames later, though its closing delay would have run to 3 s.
  world.stepSeconds(0.95f);
  EXPECT_EQ(all<CFSBulletCommon>().size(), 1u);
  world.stepSeconds(0.1f);
  EXPECT_EQ(all<CFSBulletCommon>().size(), 2u);
  world.step(2);
  EXPECT_EQ(set->getParent(), nullptr);
  // Launched at the creator's centre plus the set's offset.
  EXPECT_NEAR(all<CFSBulletCommon>().back()->getCenterPosition().x, 600.f, 0.5f);
}

TEST_F(BulletSet, ItemsOfAGoneCreatorLaunchNothingButTheListRunsOn) {
  enterWithSet("bullet_common(1,0,0)delayTime(1)bullet_common(1,0,0)delayTime(1)bullet_common(1,0,0)");
  // The first bullet is already out. The items due at 1 s and 2 s find no creator, so the count
  // stays at 1 while the set still reaches its end.
  enemy->removeFromParentAndCleanup(true);
  world.stepSeconds(2.1f);
  EXPECT_EQ(all<CFSBulletCommon>().size(), 1u);
  EXPECT_EQ(set->getParent(), nullptr);
}

TEST_F(BulletFlight, SpiralTurnsRoundAMovingCentre) {
  writeTable("bullet.xml",
             "<spiral><TID>1</TID><Hurt>3</Hurt><Speed>40</Speed><Atgle>0</Atgle><Radius>50</Radius>"
             "<RotateSpeed>100</RotateSpeed><CollidesExps>obb(0,0,8,8)</CollidesExps></spiral>");
  enter();
  auto* spiral = launch<CFSBulletSpiral>(nullptr, "bullet_spiral(1,0,0)", Vec2(400.f, 240.f));
  ASSERT_NE(spiral, nullptr);
  EXPECT_TRUE(spiral->isPenetrate());
  world.step(40);  // one second
  // The rotate speed is a distance along the circle: 100 / 50 = 2 radians in a second, or 114.59
  // degrees. Meanwhile the centre moves 40 points, from 400 to 440.
  EXPECT_NEAR(spiral->getPhase(), 114.59f, 0.2f);
  EXPECT_NEAR(spiral->getCentre().x, 440.f, 1.5f);
  // The place is worked out from the spiral's own phase and centre, so it can be checked far more
  // closely than those two.
  const float a = spiral->getPhase() * float(M_PI) / 180.f;
  EXPECT_NEAR(spiral->getPositionX(), spiral->getCentre().x + 50.f * std::cos(a), 1e-2f);
  EXPECT_NEAR(spiral->getPositionY(), spiral->getCentre().y + 50.f * std::sin(a), 1e-2f);
}

TEST_F(BulletFlight, CreatorIsFoundWhileItLivesAndOrdersTheBullet) {
  writeTable("bullet.xml", commonRecord(1, 10.f, 0.f, 7));
  StandInHero* hero = StandInHero::make();
  enter(hero);
  CFSEnemy* enemy = addEnemy(Vec2(600.f, 240.f));
  auto* enemyShot = launch<CFSBulletCommon>(enemy, "bullet_common(1,0,0)", Vec2(500.f, 240.f));
  auto* heroShot = launch<CFSBulletCommon>(hero, "bullet_common(1,0,0)", Vec2(300.f, 240.f));
  auto* levelShot = launch<CFSBulletCommon>(nullptr, "bullet_common(1,0,0)", Vec2(300.f, 240.f));
  ASSERT_TRUE(enemyShot && heroShot && levelShot);
  EXPECT_EQ(enemyShot->getCreator(), enemy);
  EXPECT_EQ(heroShot->getCreator(), hero);
  // A bullet launched with no creator carries the creator id 1.
  EXPECT_EQ(levelShot->getCreatorID(), 1u);
  EXPECT_EQ(heroShot->toScenetOrder(), 1);
  EXPECT_EQ(enemyShot->toScenetOrder(), 2);
  enemy->removeFromParentAndCleanup(true);
  // Once the enemy has left the battle the lookup gives null, so a caller must check the creator
  // before using it.
  EXPECT_EQ(enemyShot->getCreator(), nullptr);
}

struct OuterCase {
  Vec2 a, b, expected;
};

TEST_F(BulletFlight, ScreenOuterPointLiesOnTheLineFarOutside) {
  // The line runs from a through b to x = 1600 or -800: a slope of 0.5 over 1500 points gives y =
  // 100 + 750 = 850. A vertical line ends at y = 960 or -960, and two equal points, which give no
  // direction, yield (0, 0).
  const OuterCase cases[] = {
      {{100.f, 100.f}, {200.f, 150.f}, {1600.f, 850.f}},
      {{100.f, 100.f}, {0.f, 150.f}, {-800.f, 550.f}},
      {{100.f, 100.f}, {100.f, 300.f}, {100.f, 960.f}},
      {{100.f, 100.f}, {100.f, 0.f}, {100.f, -960.f}},
      {{100.f, 100.f}, {100.f, 100.f}, {0.f, 0.f}},
  };
  for (const OuterCase& c : cases) {
    const Vec2 p = CFSBaseBullet::getScreenOuterPoint(c.a, c.b);
    EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
  }
}

}  // namespace
