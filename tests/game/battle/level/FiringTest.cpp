// The dragon's firing from its bullet lists, frame by frame.

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/director/Scheduler.h"
#include "game/battle/objects/CFSBulletCommon.h"
#include "game/battle/scene/FightKinds.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

std::vector<int> g_tracking;  // ids the counter-shots asked for

CFSObject* makeCommon(int) { return CFSBulletCommon::create(1); }
CFSObject* makeTracking(int id) {
  g_tracking.push_back(id);
  return CFSBulletCommon::create(1);
}

class Firing : public LevelBattleFixture {
 protected:
  void SetUp() override {
    g_tracking.clear();
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(100)end()</BatchLinked>");
    writeTable("bullet.xml", commonRecord(1, 10.f, 0.f, 5));
    // Stand-ins for the lasting kinds: plain straight bullets under their names.
    registerFightKind("bullet_laser", makeCommon, FightKindForm::Bullet);
    registerFightKind("bullet_strafe", makeCommon, FightKindForm::Bullet);
    registerFightKind("bullet_tracking", makeTracking, FightKindForm::Bullet);
    hero = StandInHero::make();
    hero->m_preview = true;  // the dragon may attack
    enter(hero);
    world.step(1);  // the slot upkeep has seen the permission
  }
  size_t shots() { return all<CFSBulletCommon>().size(); }
  // Bullets alive after each of n frames.
  std::vector<size_t> countFrames(int n) {
    std::vector<size_t> counts;
    for (int i = 0; i < n; ++i) {
      world.step(1);
      counts.push_back(shots());
    }
    return counts;
  }
  StandInHero* hero = nullptr;
};

TEST_F(Firing, RepeatingFireShootsAtOnceThenEveryInterval) {
  hero->_initBullet("head_bullet(0.1,\"bullet_common(1,0.0f,0.0f)\")", false);
  EXPECT_EQ(hero->getTimeBullets().size(), 1u);
  // The wait after the first shot already counts the frame it was fired in.
  const std::vector<size_t> counts = countFrames(13);
  EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4}));
  const CFSBulletCommon* first = all<CFSBulletCommon>().front();
  EXPECT_EQ(first->getLaunchType(), 0);
  EXPECT_TRUE(first->isHeroOut());
}

TEST_F(Firing, ZeroIntervalFiresEveryFrame) {
  hero->_initBullet("head_bullet(0,\"bullet_common(1,0.0f,0.0f)\")", false);
  EXPECT_EQ(countFrames(4), (std::vector<size_t>{1, 2, 3, 4}));
}

TEST_F(Firing, LaunchKindsFireFromTheirPoints) {
  hero->_initBullet("ball_bullet(10,\"bullet_common(1,0.0f,0.0f)\")", false);
  world.step(1);
  std::vector<CFSBulletCommon*> both = all<CFSBulletCommon>();
  ASSERT_EQ(both.size(), 2u);
  EXPECT_NEAR(both[0]->getCenterPosition().y - hero->getPositionY(), 20.f, 1.f);
  EXPECT_NEAR(both[1]->getCenterPosition().y - hero->getPositionY(), -20.f, 1.f);
  EXPECT_EQ(both[0]->getLaunchType(), 1);
  hero->_initBullet("ball_bullet2(10,\"bullet_common(1,0.0f,0.0f)\")", false);
  world.step(1);
  ASSERT_EQ(shots(), 3u);
  EXPECT_EQ(all<CFSBulletCommon>().back()->getLaunchType(), 3);
  EXPECT_EQ(hero->getHeadLaunch(), hero->getPosition() + Vec2(30.f, 0.f));
}

TEST_F(Firing, LastingBulletsLiveInSlots) {
  hero->_initBullet(
      "head_bullet(0,\"bullet_strafe(1,0.0f,0.0f)\")ball_bullet1(0.5,\"bullet_strafe(1,0.0f,0.0f)\")"
      "head_bullet(1,\"bullet_laser(1,0.0f,0.0f)\")",
      false);
  // Walked from the last name back: the laser and the zero-interval strafe are
  // slots; the strafe with an interval fires as a repeating shot.
  ASSERT_EQ(hero->getOneBullets().size(), 2u);
  EXPECT_EQ(hero->getTimeBullets().size(), 1u);
  EXPECT_NE(hero->getOneBullets()[0].m_expression.find("laser"), std::string::npos);
  EXPECT_TRUE(hero->getOneBullets()[0].m_launchInfo);
  EXPECT_FALSE(hero->getOneBullets()[1].m_launchInfo);
  world.step(1);
  const unsigned laser = hero->getOneBullets()[0].m_objectId;
  ASSERT_NE(laser, 0u);
  auto* bullet = dynamic_cast<CFSBulletCommon*>(battle->findFSObject(laser));
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->getHeroLaunchInfo(), 1);
  world.step(3);
  EXPECT_EQ(hero->getOneBullets()[0].m_objectId, laser);  // one object per slot
  hero->removeOneResetBullet(laser, true);
  EXPECT_EQ(battle->findFSObject(laser), nullptr);
  world.step(1);
  EXPECT_NE(hero->getOneBullets()[0].m_objectId, 0u);
  EXPECT_NE(hero->getOneBullets()[0].m_objectId, laser);
}

TEST_F(Firing, ASlotFiresAgainWhenItsBulletLeavesTheBattleAnyWay) {
  hero->_initBullet("head_bullet(0,\"bullet_laser(1,0.0f,0.0f)\")", false);
  world.step(1);
  // Not through the slot reset: taken off the battle as culling, a kill or the
  // battle's clean-up take it.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const unsigned id = hero->getOneBullets()[0].m_objectId;
    CFSObject* bullet = battle->findFSObject(id);
    ASSERT_NE(bullet, nullptr);
    bullet->removeFromParentAndCleanup(true);
    world.step(1);
    const unsigned next = hero->getOneBullets()[0].m_objectId;
    EXPECT_NE(next, id);
    EXPECT_NE(battle->findFSObject(next), nullptr);
    EXPECT_EQ(shots(), 1u);
  }
}

TEST_F(Firing, LaserRuleComesBeforeTheStrafeRule) {
  hero->_initBullet("head_bullet(0,\"bullet_laser(1,0.0f,0.0f)bullet_strafe(1,0.0f,0.0f)\")", false);
  ASSERT_EQ(hero->getOneBullets().size(), 1u);
  EXPECT_TRUE(hero->getOneBullets()[0].m_launchInfo);
}

TEST_F(Firing, ForbiddenAttackStopsTheNormalListButNotThePowerUp) {
  hero->m_preview = false;  // and no enemy to aim at
  world.step(1);             // the permission is taken once a frame
  hero->_initBullet("head_bullet(0,\"bullet_common(1,0.0f,0.0f)\")head_bullet(1,\"bullet_laser(1,0.0f,0.0f)\")",
                    false);
  world.step(3);
  EXPECT_EQ(shots(), 0u);
  hero->m_preview = true;
  world.step(1);
  EXPECT_NE(hero->getOneBullets()[0].m_objectId, 0u);
  hero->m_preview = false;
  world.step(1);
  EXPECT_EQ(hero->getOneBullets()[0].m_objectId, 0u);  // its bullet was taken away
  hero->setBulletLists("", "head_bullet(0,\"bullet_common(1,0.0f,0.0f)\")");
  hero->toPE(0.5f);
  const size_t before = shots();
  world.step(3);
  EXPECT_EQ(shots(), before + 3);
  EXPECT_TRUE(hero->isPEBullets());
  world.stepSeconds(0.6f);
  EXPECT_FALSE(hero->isPEBullets());
  const size_t after = shots();
  world.step(3);
  EXPECT_EQ(shots(), after);
}

TEST_F(Firing, PausedFiringOnlyRemembersTheList) {
  hero->setBulletLists("head_bullet(0,\"bullet_common(1,0.0f,0.0f)\")", "");
  hero->pauseBullet();
  hero->_initBullet("head_bullet(0,\"bullet_common(1,0.0f,0.0f)\")", false);
  world.step(3);
  EXPECT_EQ(shots(), 0u);
  hero->resumeBullet();
  world.step(2);
  EXPECT_EQ(shots(), 2u);
}

// Each dragon starts on the first id, whatever dragons fired before it.
TEST_F(Firing, CounterShotsAlternateTheKindsTwoIdsFromTheFirst) {
  hero->m_attr = 3;
  for (int i = 0; i < 3; ++i) hero->trackAttack(Vec2(300.f, 200.f));
  EXPECT_EQ(g_tracking, (std::vector<int>{107, 108, 107}));
}

TEST_F(Firing, BulletsOnTheTimeFlagAdoptTheDragonsClock) {
  engine::Scheduler* own = engine::Scheduler::create();
  engine::ActionManager* actions = engine::ActionManager::create();
  hero->setScheduler(own);
  hero->setActionManager(actions);
  CFSObject* bullet = hero->_bulletTo("bullet_common(1,0.0f,0.0f)", 0, Vec2(300.f, 200.f), 1, -1);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->getScheduler(), own);
  EXPECT_EQ(bullet->getActionManager(), actions);
}

}  // namespace
