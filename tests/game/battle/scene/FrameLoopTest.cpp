// The order effects of the battle frame: hits of the dragon's bullets, the
// off-screen bound, defeat before victory, drift and the debug overlay.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/base/RefPtr.h"
#include "game/app/ScreenFlow.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/CFSNeedle.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/data/BarrierTable.h"
#include "game/data/GoldTable.h"
#include "game/data/EnemyTable.h"
#include "game/data/SkillTable.h"
#include "game/profile/Skill.h"
#include "game/profile/User.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

// Tests of one battle frame at a time. enemyAt gives an enemy 50 hit points unless told otherwise,
// and heroBulletAt names the dragon as creator, which is what lets a bullet hurt enemies.
class FrameLoop : public WaitingBattleFixture {
 protected:
  FightEnemy* enemyAt(float x, float y, int hp = 50) { return enemyIn(battle, x, y, hp); }
  FightBullet* heroBulletAt(float x, float y, float hurt, bool penetrate) {
    return bulletIn(battle, hero, x, y, hurt, penetrate);
  }
};

TEST_F(FrameLoop, ANonPenetratingBulletDamagesOnlyTheFirstEnemyItTouches) {
  FightEnemy* first = enemyAt(500, 240);
  FightEnemy* second = enemyAt(505, 240);
  // The 10-point box at 502 overlaps both enemies' 40-point boxes, so position does not decide who
  // is hit: the enemy added first takes the 10 damage and the bullet is spent.
  FightBullet* bullet = heroBulletAt(502, 240, 10, false);
  // The frame removes the spent bullet from the battle; this reference keeps it for the checks
  // that follow.
  engine::RefPtr heldBullet(bullet);
  world.step();
  EXPECT_EQ(first->getCurHP(), 40);
  EXPECT_EQ(second->getCurHP(), 50);
  EXPECT_EQ(first->m_hits, (std::vector<float>{10.f}));
  EXPECT_EQ(bullet->m_touched, (CFightScene::ObjectList{first}));
  EXPECT_EQ(bullet->getParent(), nullptr);  // gone with its holder
  EXPECT_EQ(bullet->m_losses, 0);
}

TEST_F(FrameLoop, APenetratingBulletDamagesEveryEnemyAndReportsNoLoss) {
  FightEnemy* first = enemyAt(500, 240);
  FightEnemy* second = enemyAt(505, 240);
  FightBullet* bullet = heroBulletAt(502, 240, 10, true);
  world.step();
  EXPECT_EQ(first->getCurHP(), 40);
  EXPECT_EQ(second->getCurHP(), 40);
  // Both enemies are touched in the same frame. The bullet stays in the battle afterwards, which
  // is why this test needs no reference of its own.
  EXPECT_EQ(bullet->m_touched.size(), 2u);
  EXPECT_EQ(bullet->m_losses, 0);
  world.step();  // the enemies are invincible for the table's time, if any; the bullet still touches
  EXPECT_NE(bullet->getParent(), nullptr);
}

TEST_F(FrameLoop, AnInvincibleEnemyTakesNothingButTheBulletStillTouchesAndStops) {
  FightEnemy* enemy = enemyAt(500, 240);
  // Invincibility stops the damage, the hit callback and the hit animation, but not the contact:
  // the bullet still records its target and leaves the battle.
  enemy->addStatus(FS_INVINCIBLE);
  FightBullet* bullet = heroBulletAt(500, 240, 10, false);
  engine::RefPtr heldBullet(bullet);
  world.step();
  EXPECT_EQ(enemy->getCurHP(), 50);
  EXPECT_TRUE(enemy->m_hits.empty());
  EXPECT_TRUE(enemy->m_hpAnims.empty());
  EXPECT_EQ(bullet->m_touched.size(), 1u);
  EXPECT_EQ(bullet->getParent(), nullptr);
}

TEST_F(FrameLoop, IntangibleAndDeadEnemiesAreNotTested) {
  FightEnemy* ghost = enemyAt(500, 240);
  // An intangible enemy is passed over before any contact, unlike an invincible one. The bullet
  // lies right on it, yet the frame counts as a miss and collideLose is called once.
  ghost->addStatus(FS_NIHILITY);
  FightBullet* bullet = heroBulletAt(500, 240, 10, false);
  world.step();
  EXPECT_EQ(ghost->getCurHP(), 50);
  EXPECT_TRUE(bullet->m_touched.empty());
  EXPECT_EQ(bullet->m_losses, 1);
}

TEST_F(FrameLoop, AHitThatTruncatesToZeroStillCountsAsAContact) {
  FightEnemy* enemy = enemyAt(500, 240);
  FightBullet* bullet = heroBulletAt(500, 240, 0.4f, false);
  engine::RefPtr heldBullet(bullet);
  world.step();
  EXPECT_EQ(enemy->getCurHP(), 50);
  // The damage is cut to a whole number for the hit points, 0.4 to 0, while collideSuccess still
  // receives the full 0.4. A frame that judged contact by lost hit points would let this bullet
  // fly on.
  EXPECT_EQ(enemy->m_hpAnims, (std::vector<int>{0}));
  ASSERT_EQ(enemy->m_hits.size(), 1u);
  EXPECT_FLOAT_EQ(enemy->m_hits[0], 0.4f);
  EXPECT_EQ(bullet->getParent(), nullptr);
}

// Converting a float outside the int range, or a NaN, to int is undefined in C++, so the frame has
// to bound the damage first. INT_MAX is 2147483647 and 3e9 lies beyond it, so the animation is
// told -INT_MAX; NaN counts as 0.
TEST_F(FrameLoop, HitsBeyondAnIntAreHeldInTheIntRange) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float hurt;
    int enemyHP;               // left of an enemy of 50
    std::vector<int> hpAnims;  // what the enemy's hit animation is told
    int barrierHP;             // left of a barrier of 30
  } cases[] = {
      {3e9f, 0, {-INT_MAX}, 0},
      {inf, 0, {-INT_MAX}, 0},
      {-3e9f, 50, {}, 30},  // a negative hit harms no enemy, and heals a barrier no further than full
      {std::nanf(""), 50, {0}, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hurt);
    FightEnemy* enemy = enemyAt(500, 240);
    heroBulletAt(500, 240, c.hurt, false);
    // The barrier stands 200 points to the left of the enemy, so each bullet meets its own target
    // and both damage paths are tried in the same frame.
    FightObject* barrier = FightObject::make(FightObject::BARRIER);
    barrier->setHP(30);
    barrier->setBox(40, 40);
    barrier->setPosition(300, 300);
    battle->addChild(barrier);
    heroBulletAt(300, 300, c.hurt, false);
    // An enemy or barrier at 0 hit points leaves the battle during the step; these references keep
    // both readable.
    engine::RefPtr heldEnemy(enemy);
    engine::RefPtr heldBarrier(barrier);
    world.step();
    EXPECT_EQ(enemy->getCurHP(), c.enemyHP);
    EXPECT_EQ(enemy->m_hpAnims, c.hpAnims);
    EXPECT_EQ(barrier->getCurHP(), c.barrierHP);
    // A survivor is taken out here, or it would stand at the same place in the next case and take
    // the first hit.
    if (enemy->getParent()) enemy->removeFromParentAndCleanup(true);
    heldEnemy.reset();
    if (barrier->getParent()) barrier->removeFromParentAndCleanup(true);
  }
}

// Uses BattleFixture directly because the skill must be in the table, owned and equipped before
// the battle is entered. The hit is then 10 x 1.5 = 15, which takes the enemy from 50 to 35.
TEST_F(BattleFixture, TheEquippedSkillScalesEveryHitOfTheDragonsBullets) {
  world.writeContent("xml/skill.xml", "<Skill><TID>3</TID><additionToHero>1.5</additionToHero></Skill>");
  CTSkillHeroManager::instance()->loadXml("xml/skill.xml");
  CUser::instance()->Addskill(CSkill::create(3));
  CUser::instance()->setequipedskillId(3);
  writeLevel(0, "delayTime(100)end()", "");
  FightHero* hero = FightHero::make(100);
  TestFightScene* battle = enter(hero);
  EXPECT_FLOAT_EQ(battle->getDamageScale(), 1.5f);
  FightEnemy* enemy = enemyIn(battle, 500, 240);
  bulletIn(battle, hero, 500, 240, 10);
  world.step();
  EXPECT_EQ(enemy->getCurHP(), 35);
}

TEST_F(FrameLoop, ACriticalHitMultipliesTheDamageWithinTheDragonsRange) {
  hero->m_record.m_critRate = 1.f;  // every roll is critical
  // Equal lower and upper powers leave nothing to chance: 10 x 2.5 = 25 takes the enemy from 50 to
  // 25, and the plain hit that follows takes it to 15.
  hero->m_record.m_critMinPower = hero->m_record.m_critMaxPower = 2.5f;
  FightEnemy* enemy = enemyAt(500, 240);
  heroBulletAt(500, 240, 10, false);
  world.step();
  EXPECT_EQ(enemy->getCurHP(), 25);
  hero->m_record.m_critRate = 0.f;  // only a roll of exactly 0 would be critical
  heroBulletAt(500, 240, 10, false);
  world.step();
  EXPECT_EQ(enemy->getCurHP(), 15);
}

TEST_F(FrameLoop, AKillAddsTheScoreToThePendingScore) {
  // The 10 damage uses up exactly the 10 hit points, and the dead enemy's score of 100 goes to the
  // pending score.
  enemyAt(500, 240, 10);
  heroBulletAt(500, 240, 10, false);
  world.step();
  EXPECT_EQ(battle->getPendingScore(), 100);
  // The counter is static and shared by the tests, so an exact 1 depends on its having been set
  // back to 0 beforehand.
  EXPECT_EQ(FightObject::s_kills, 1);
}

TEST_F(FrameLoop, EnemyBulletsDoNotHitEnemies) {
  FightEnemy* enemy = enemyAt(500, 240);
  // The enemy itself is the creator, so the bullet lies on it without harming it. The owner passed
  // to sceneToUpdate is null, whereas the dragon's bullets are given the dragon.
  FightBullet* bullet = bulletIn(battle, enemy, 500, 240, 10);
  world.step();
  EXPECT_EQ(enemy->getCurHP(), 50);
  EXPECT_EQ(bullet->m_owners.back(), nullptr);  // it follows no launcher
}

TEST_F(FrameLoop, ABarrierBoxThatLetsBulletsThroughIsNoContact) {
  FightObject* open = FightObject::make(FightObject::BARRIER);
  open->setHP(30);
  // The last argument marks the box as one that lets bullets through. Such a barrier loses nothing
  // and the bullet counts a miss, while the closed wall drops from 30 to 20 and stops its bullet.
  open->setBox(40, 40, true);
  open->setPosition(300, 100);
  battle->addChild(open);
  FightObject* wall = FightObject::make(FightObject::BARRIER);
  wall->setHP(30);
  wall->setBox(40, 40, false);
  wall->setPosition(300, 300);
  battle->addChild(wall);
  FightBullet* through = heroBulletAt(300, 100, 10, false);
  FightBullet* stopped = heroBulletAt(300, 300, 10, false);
  engine::RefPtr heldStopped(stopped);
  world.step();
  EXPECT_EQ(open->getCurHP(), 30);
  EXPECT_EQ(through->m_losses, 1);
  EXPECT_EQ(wall->getCurHP(), 20);
  EXPECT_EQ(stopped->getParent(), nullptr);
}

TEST_F(FrameLoop, DefeatAndVictoryInOneFrameEndTheBattleAsLost) {
  // setHP bypasses toHP, so the dragon is neither marked dead nor removed here. It is the frame
  // that finds it at 0, and it has to look at the dragon before it looks at the script.
  hero->setHP(0);  // no hit points left
  // Marks the script as finished directly, without playing it to its end, so that victory falls
  // due in the very frame of the defeat.
  battle->getMainScript()->m_finished = true;
  world.step();
  EXPECT_TRUE(battle->isGameOver());
  EXPECT_FALSE(battle->isMissionComplete());
  // FightHero's Dead returns 1 s as the length of the death show, and the game-over call waits for
  // it. The victory must not be announced later either.
  world.stepSeconds(1.1f);  // the death show lasts 1 s
  EXPECT_EQ(battle->m_gameOvers, 1);
  EXPECT_EQ(battle->m_completions, 0);
}

TEST_F(FrameLoop, VictoryMakesTheDragonSafeAndKillsEveryEnemy) {
  FightEnemy* enemy = enemyAt(700, 400);
  // The shield shows that victory kills whatever protection an enemy has.
  enemy->addStatus(FS_SHIELD);
  engine::RefPtr heldEnemy(enemy);
  battle->getMainScript()->m_finished = true;
  world.step();
  EXPECT_TRUE(battle->isMissionComplete());
  EXPECT_TRUE(hero->isInvincible());
  EXPECT_FALSE(hero->m_touch);
  EXPECT_EQ(enemy->getCurHP(), 0);
  heldEnemy.reset();
  // The completion call comes with a delay: nothing has happened at 2.4 s, and by 2.6 s it has
  // been made exactly once.
  world.stepSeconds(2.4f);
  EXPECT_EQ(battle->m_completions, 0);
  world.stepSeconds(0.2f);
  EXPECT_EQ(battle->m_completions, 1);
}

// A router that opens the guided step's screen, installed while it lives.
class RoutingFlow : public IScreenFlow {
 public:
  // The flow is reached through a global pointer, so the destructor has to clear it. As a local of
  // the test body it goes before the fixture is torn down.
  RoutingFlow() { setScreenFlow(this); }
  ~RoutingFlow() override { setScreenFlow(nullptr); }
  // Returning true tells the battle that a guided screen has taken over, which holds back the
  // usual completion.
  bool newbieUI(bool fromBattle) override {
    asked.push_back(fromBattle);
    return true;
  }
  engine::Node* createPauseDialog(std::function<void()>, std::function<void()>) override { return nullptr; }
  engine::Node* createResurrectionDialog(std::function<void()>, std::function<void()>, std::function<void()>,
                                         int) override {
    return nullptr;
  }
  engine::Node* createAccountsDialog(int, int, int, int, int, int, int, int, std::function<void()>) override {
    return nullptr;
  }
  engine::Node* createNewbieLevelupDialog(unsigned) override { return nullptr; }
  engine::Scene* createStageMap(int) override { return nullptr; }
  engine::Scene* createDragonScreen(int) override { return nullptr; }
  std::vector<bool> asked;
};

TEST_F(FrameLoop, AVictoryTheRouterTakesOverRecordsTheGuidedBattleAndEndsNothingElse) {
  RoutingFlow flow;
  // Cleared first, so that the check below proves this victory set it.
  CUser::instance()->m_guidedBattleDone = false;
  battle->getMainScript()->m_finished = true;
  world.step();
  EXPECT_EQ(flow.asked, (std::vector<bool>{true}));
  EXPECT_TRUE(CUser::instance()->m_guidedBattleDone);
  // Longer than the 2.6 s within which an ordinary victory completes, so a count of 0 means the
  // call was dropped and not merely late.
  world.stepSeconds(3.f);
  EXPECT_EQ(battle->m_completions, 0);
}

// An object's place and movement, with whether the frame should drop it.
struct BoundCase {
  float x, y;
  bool hovering;
  float speed;
  bool dropped;
};

// Names a failing case by its place and movement.
void PrintTo(const BoundCase& c, std::ostream* os) {
  *os << "(" << c.x << "," << c.y << (c.hovering ? ") hovering" : ") own speed ") << c.speed;
}

class OffScreenBound : public FrameLoop, public ::testing::WithParamInterface<BoundCase> {};

// Place alone is not enough to be dropped. The object at x = 5000 is far outside but neither
// hovers nor has a speed, so it stays. With speed 10, x = 1700 is inside the right bound of 1760
// and 1800 is beyond it; a hovering object counts as moving even at speed 0.
TEST_P(OffScreenBound, DropsOnlyMovingObjectsBeyondTheBound) {
  const BoundCase& c = GetParam();
  FightObject* object = FightObject::make(FightObject::PLAIN);
  object->setPosition(c.x, c.y);
  object->m_isHovering = c.hovering;
  object->m_moveSpeed = c.speed;
  // With no direction the object keeps its speed but not its motion, so the frame judges exactly
  // the position given by the case.
  object->m_moveDirY = 0.f;
  object->m_moveDirX = 0.f;  // stays where it is
  engine::RefPtr heldObject(object);
  battle->addChild(object);
  world.step();
  EXPECT_EQ(object->getParent() == nullptr, c.dropped);
  // An object that is dropped must also be marked dead, not just detached.
  EXPECT_EQ(object->isDead(), c.dropped);
}

// The field is 800 x 480: the bound runs from (-960, -576) to (1760, 1056).
INSTANTIATE_TEST_SUITE_P(Cases, OffScreenBound,
                         ::testing::Values(BoundCase{5000, 240, false, 0, false}, BoundCase{1700, 240, false, 10, false},
                                           BoundCase{1800, 240, false, 10, true}, BoundCase{-1000, 240, true, 0, true},
                                           BoundCase{400, 1100, true, 0, true}, BoundCase{400, 1000, true, 0, false}));

TEST_F(FrameLoop, ObjectsDriftByTheirSpeedAndRecordIt) {
  FightObject* object = FightObject::make(FightObject::PLAIN);
  object->m_moveSpeed = 40.f;
  battle->addChild(object);
  // Ten frames of 0.025 s are 0.25 s, and 40 x 0.25 = 10 points to the left. m_sceneMove records
  // the distance as a positive number.
  world.step(10);
  EXPECT_NEAR(object->getParent()->getPositionX(), -10.f, 1e-3);
  EXPECT_NEAR(object->m_sceneMove, 10.f, 1e-3);
  EXPECT_FLOAT_EQ(object->getPositionX(), 0.f);  // the holder moves, not the object
}

TEST_F(FrameLoop, TheDragonsBulletsFollowTheDragon) {
  FightBullet* bullet = heroBulletAt(100, 100, 1, false);
  // The frame finds the launcher through the creator id stored in the bullet and hands it to
  // sceneToUpdate.
  world.step();
  ASSERT_FALSE(bullet->m_owners.empty());
  EXPECT_EQ(bullet->m_owners.back(), hero);
}

TEST_F(FrameLoop, ADragonThatLeavesTheBattleIsForgotten) {
  // This bullet still carries the id of a dragon that is about to leave, so the following frames
  // have to manage without finding its launcher.
  heroBulletAt(100, 100, 1, false);
  hero->removeFromParentAndCleanup(true);
  EXPECT_EQ(battle->getHero(), nullptr);
  world.step(3);
  // A missing dragon is not a defeated one: the battle goes on with no hero instead of ending.
  EXPECT_FALSE(battle->isGameOver());
}

TEST_F(FrameLoop, TheDebugOverlayIsRebuiltEmptyEveryFrame) {
  world.step();
  // Held, so that the next overlay cannot be made at the same address.
  engine::RefPtr<engine::Node> overlay(battle->getChildByTag(CFightScene::kDebugLayerTag));
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getChildrenCount(), 0u);
  EXPECT_EQ(overlay->getLocalZOrder(), 100);
  world.step();
  EXPECT_NE(battle->getChildByTag(CFightScene::kDebugLayerTag), overlay.get());
}

// The needle and its coins come from real tables and classes here. The cases show that coins need
// both a score and a coin count above 0.
TEST_F(FrameLoop, AShotDownNeedleSpillsItsCoinsWhichAreNoTreasure) {
  struct Case {
    const char* name;
    int score, coins;
    int spilled;
  };
  const Case cases[] = {{"a needle with a score spills", 40, 3, 3}, {"one without a score spills nothing", 0, 3, 0},
                        {"a needle without coins", 40, 0, 0}};
  registerLevelKinds();
  world.writeContent("xml/gold.xml", "<gold><TID>1</TID><Value>5</Value><CollidesExps>obb(0,0,10,10)</CollidesExps></gold>");
  ASSERT_TRUE(CTGoldManager::instance()->loadXml("xml/gold.xml"));
  std::string needles;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Record ids start at 1, so case 0 becomes needle 1, the id that create(i + 1) asks for below.
    // With 1 hit point, one bullet of 10 is enough to shoot it down.
    needles += "<needle><TID>" + std::to_string(i + 1) + "</TID><HP>1</HP><Hurt>5</Hurt><Score>" +
               std::to_string(cases[i].score) + "</Score><DropGold>" + std::to_string(cases[i].coins) +
               "</DropGold><CollidesExps>obb(0,0,40,40)</CollidesExps></needle>";
  }
  world.writeContent("xml/barrier.xml", needles);
  ASSERT_TRUE(CTBarrierManager::instance()->loadXml("xml/barrier.xml"));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    CFSNeedle* needle = CFSNeedle::create(unsigned(i + 1));
    ASSERT_NE(needle, nullptr);
    needle->setPosition(400, 300);
    battle->addChild(needle);
    world.step();  // entered, its boxes placed
    const engine::Vec2 centre = needle->getCenterPosition();
    // The pending score grows over the whole battle, 40 after the first needle and 80 after the
    // third, so each case compares the difference.
    const int scoreBefore = battle->getPendingScore();
    heroBulletAt(centre.x, centre.y, 10, false);
    world.step();
    EXPECT_EQ(needle->getCurHP(), 0);
    EXPECT_EQ(battle->getPendingScore() - scoreBefore, c.score);
    CFightScene::ObjectList objects;
    battle->getAllObject(objects);
    int coins = 0;
    for (CFSObject* o : objects) {
      auto* coin = dynamic_cast<CFSBaseGold*>(o);
      if (!coin) continue;
      ++coins;
      EXPECT_FALSE(coin->isEntered());  // released coins are no treasure
      EXPECT_LT(coin->getPosition().distance(centre), 120.f);  // scattered about the needle
      // The cases share one battle, so coins left lying here would be counted again for the next
      // needle.
      coin->removeFromParentAndCleanup(true);
    }
    EXPECT_EQ(coins, c.spilled);
    // Spilled coins must not count as collected treasure either.
    EXPECT_EQ(battle->getTreasureCount(), 0);
  }
}

}  // namespace
