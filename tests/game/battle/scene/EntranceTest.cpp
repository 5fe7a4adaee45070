// The entrance moves: where each puts the object, how long it stays
// invincible or intangible, and when its AI starts.

#include <gtest/gtest.h>

#include "engine/director/Scheduler.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

// Tests of the battle's entrance calls on a waiting battle. The objects carry an offset of (5, 0),
// so a position shows whether an entrance added it, and FightObject records each AI text it is
// given in m_ais.
class Entrance : public WaitingBattleFixture {
 protected:  FightObject* object() {
    FightObject* o = FightObject::make(FightObject::ENEMY);
    o->setInit(engine::Vec2(5.f, 0.f));
    return o;
  }
};

TEST_F(Entrance, MoveToIsInvincibleUntilItArrivesThenStartsItsAI) {
  FightObject* o = object();
  // Intangibility ends after 0.5 s and invincibility after the 1 s move, so the checks at 0.55 s
  // and 1.05 s fall on either side of the arrival. The offset applies to the start, 950 + 5, but
  // not to the end.
  battle->moveTo(o, 1.f, {950, 200}, {600, 200}, "ai(3)", 0.5f);
  EXPECT_EQ(o->getPosition(), engine::Vec2(955, 200));  // the start plus the offset
  EXPECT_TRUE(o->isInvincible());
  EXPECT_TRUE(o->isNihility());
  world.stepSeconds(0.55f);
  EXPECT_FALSE(o->isNihility());
  EXPECT_TRUE(o->isInvincible());
  EXPECT_TRUE(o->m_ais.empty());
  world.stepSeconds(0.5f);
  EXPECT_EQ(o->getPosition(), engine::Vec2(600, 200));
  EXPECT_FALSE(o->isInvincible());
  EXPECT_EQ(o->m_ais, (std::vector<std::string>{"ai(3)"}));
}

TEST_F(Entrance, EaseInArrivesInItsTime) {
  FightObject* o = object();
  battle->easeInTo(o, 1.f, 2.f, {950, 200}, {600, 100}, "x", 0.f);
  world.stepSeconds(0.5f);
  // With rate 2, half the time covers 0.5 x 0.5 = 0.25 of the way, which leaves x above 860. A
  // linear move would be below 780, so 800 tells the two apart.
  EXPECT_GT(o->getPositionX(), 800.f);  // eased in: a quarter of the way at half time
  world.stepSeconds(0.55f);
  EXPECT_EQ(o->getPosition(), engine::Vec2(600, 100));
  EXPECT_EQ(o->m_ais.size(), 1u);
}

TEST_F(Entrance, CallToSummonsThroughAPortal) {
  FightObject* o = object();
  battle->callTo(o, 2.f, 2.f, {300, 300}, "ai(1)", 0.f);
  engine::Node* portal = battle->getChildByName("call.png");
  ASSERT_NE(portal, nullptr);
  EXPECT_FLOAT_EQ(portal->getScale(), 1.f);
  EXPECT_EQ(o->getOpacity(), 0);
  EXPECT_TRUE(o->isNihility());
  EXPECT_NE(o->getParent(), nullptr);
  world.stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(portal->getScale(), 2.f);
  EXPECT_EQ(portal->getOpacity(), 255);
  world.step();
  EXPECT_FALSE(o->isNihility());  // fading in now
  // Brings the clock to 0.3 + 0.025 + 1.9 = 2.225 s, just short of the end of the fade at 2.3 s.
  // The next step passes it at 2.375 s.
  world.stepSeconds(1.9f);
  EXPECT_TRUE(o->m_ais.empty());
  world.stepSeconds(0.15f);
  EXPECT_EQ(o->m_ais.size(), 1u);  // at the end of the fade, 2.3 s after the call
  EXPECT_EQ(o->getOpacity(), 255);
  EXPECT_NE(battle->getChildByName("call.png"), nullptr);
  world.stepSeconds(0.3f);
  EXPECT_EQ(battle->getChildByName("call.png"), nullptr);  // gone 2.6 s after the call
}

TEST_F(Entrance, ABulletSummonedThroughAPortalEntersWhenThePortalOpens) {
  FightBullet* bullet = FightBullet::make(1, false);
  // The bullet has no parent until the portal opens, so the test holds a reference of its own to
  // keep it readable throughout.
  engine::RefPtr heldBullet(bullet);
  battle->callTo2(bullet, 1.f, 0.5f, {300, 300}, "", 0.f);
  EXPECT_EQ(bullet->getParent(), nullptr);
  EXPECT_NE(battle->getChildByName("call2.png"), nullptr);
  world.stepSeconds(0.55f);
  EXPECT_EQ(bullet->getParent(), nullptr);
  // Moves from 0.55 s to 0.65 s, the interval in which the bullet enters. It then hangs from a
  // holder node, whose parent is the battle.
  world.stepSeconds(0.1f);
  ASSERT_NE(bullet->getParent(), nullptr);
  EXPECT_EQ(bullet->getParent()->getParent(), battle);
  world.stepSeconds(1.1f);
  EXPECT_EQ(battle->getChildByName("call2.png"), nullptr);
}

TEST_F(Entrance, SetToStartsTheAIAtOnce) {
  FightObject* o = object();
  // The AI text arrives in the same call although the object stays intangible for another second.
  battle->setTo(o, {700, 50}, "ai(2)", 1.f);
  EXPECT_EQ(o->getPosition(), engine::Vec2(705, 50));
  EXPECT_TRUE(o->isNihility());
  EXPECT_EQ(o->m_ais, (std::vector<std::string>{"ai(2)"}));
}

TEST_F(Entrance, SwingYBobsForEverWithAnEmptyAI) {
  FightObject* o = object();
  battle->swingY(o, {700, 200}, 40.f, 1.f, 3.f);
  EXPECT_EQ(o->m_ais, (std::vector<std::string>{""}));
  // The bob climbs 40 points in one second and comes back in the next: 200, 240, 200.
  world.stepSeconds(1.f);
  EXPECT_NEAR(o->getPositionY(), 240.f, 0.01f);
  world.stepSeconds(1.f);
  EXPECT_NEAR(o->getPositionY(), 200.f, 0.01f);
}

TEST_F(Entrance, LockHeroYComesInLevelWithTheDragon) {
  world.step();  // the dragon's boxes are placed
  FightBullet* bullet = FightBullet::make(1, false);
  battle->lockHeroYTo(bullet, 900.f, "a", 0.f);
  ASSERT_NE(bullet->getParent(), nullptr);  // a bullet too
  // The dragon's 30-point box at (400, 240): its centre point is the middle of its bottom edge.
  EXPECT_EQ(bullet->getPosition(), engine::Vec2(900.f, 225.f));
  EXPECT_EQ(bullet->m_ais, (std::vector<std::string>{"a"}));
}

TEST_F(Entrance, AnEntranceLeftUnfinishedByTheBattleReachesNoBattle) {
  FightObject* o = object();
  // Replacing the scene takes the battle's objects down with it, so this reference keeps the
  // object for the last check.
  engine::RefPtr heldObject(o);
  battle->moveTo(o, 1.f, {950, 200}, {600, 200}, "ai", 0.f);
  engine::Director::instance()->replaceScene(engine::Scene::create());
  // Runs past the 1 s move, when the AI would have started had the battle gone on.
  world.stepSeconds(1.5f);
  EXPECT_TRUE(o->m_ais.empty());
}

}  // namespace
