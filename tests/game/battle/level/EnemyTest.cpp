// Enemies: hit points from their record, boss item drops, gold at death and
// the death itself, in a headless battle.

#include <algorithm>
#include <climits>
#include <iterator>
#include <limits>

#include "engine/base/Create.h"
#include "game/battle/objects/CFSDrop.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/scene/FightKinds.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

// hp is a comma-separated list whose values are added up, so "3000,2000" makes an enemy of 5000
// points. Type 4 makes a boss, type 0 an ordinary enemy.
std::string enemyRecord(int tid, int type, const std::string& hp, int dropGold) {
  return "<enemy><TID>" + std::to_string(tid) + "</TID><Type>" + std::to_string(type) + "</Type><HP>" + hp +
         "</HP><CollideHurt>12</CollideHurt><AbsorbEN>3</AbsorbEN><DeadEN>9</DeadEN><Score>50</Score>"
         "<CollidesExps>obb(0,0,40,40)</CollidesExps><DropGold>" +
         std::to_string(dropGold) + "</DropGold></enemy>";
}

// Ids of the pick-ups made by the stand-in kinds "gold" and "drop".
std::vector<int> g_gold, g_drops;

class Pickup : public CFSDrop {
 public:
  static CFSObject* gold(int id) {
    g_gold.push_back(id);
    return make();
  }
  static CFSObject* drop(int id) {
    g_drops.push_back(id);
    return make();
  }
  static Pickup* make() {
    return engine::create<Pickup>(nullptr);
  }

 private:
  // engine::create builds the object through Creator, which needs this access because the
  // constructor is private.
  friend class engine::Creator;
  Pickup() = default;
};

class Enemy : public LevelBattleFixture {
 protected:
  // The id lists are globals that outlive a test, so they are emptied here. The level script only
  // waits 100 s, which leaves the battle to the enemies a test adds itself.
  void SetUp() override {
    g_gold.clear();
    g_drops.clear();
    writeTable("enemy.xml", enemyRecord(1, 0, "3000,2000", 3) + enemyRecord(2, 4, "20000", 4));
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(100)end()</BatchLinked>");
  }
  // tid must be in enemy.xml: create gives null for an unknown id, and the result is used here
  // unchecked.
  CFSEnemy* add(unsigned tid) {
    CFSEnemy* enemy = CFSEnemy::create(tid);
    enemy->setPosition(Vec2(600.f, 240.f));
    battle->addChild(enemy);
    return enemy;
  }
  void registerPickups() {
    registerFightKind("gold", Pickup::gold, FightKindForm::Gold);
    registerFightKind("drop", Pickup::drop, FightKindForm::Id);
  }
};

TEST_F(Enemy, RecordGivesHitPointsAndValues) {
  enter();
  CFSEnemy* enemy = CFSEnemy::create(1);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->getBaseHP(), 5000);
  EXPECT_FLOAT_EQ(enemy->getHurt(), 12.f);
  EXPECT_FLOAT_EQ(enemy->getAbsorbEN(), 3.f);
  EXPECT_FLOAT_EQ(enemy->getDeadEN(), 9.f);
  EXPECT_EQ(enemy->getScore(), 50);
  EXPECT_EQ(enemy->getCollideCount(), 1);
  EXPECT_FALSE(enemy->isBoss());
  // A scale of 0 counts as no scaling and leaves the 5000 points, whereas a negative scale gives
  // 0.
  enemy->ScaleBaseHP(0.f);
  EXPECT_EQ(enemy->getBaseHP(), 5000);
  enemy->ScaleBaseHP(1.5f);
  EXPECT_EQ(enemy->getBaseHP(), 7500);
  EXPECT_EQ(enemy->getCurHP(), 7500);
  EXPECT_EQ(CFSEnemy::create(99), nullptr);
  EXPECT_TRUE(CFSEnemy::create(2)->isBoss());
}

// Both the sum and the scaled value are held between 0 and INT_MAX. In the last case 4,000,000,000
// is first cut to 2147483647, which as a float is 2147483648, and half of that is 1073741824.
// Scaling before the cut would give 2000000000 instead.
TEST_F(Enemy, MaximumHitPointsAreHeldInTheIntRange) {
  struct Case {
    const char* bars;
    float scale;  // 0: not scaled
    int expected;
  } cases[] = {
      {"2000000000,2000000000", 0.f, INT_MAX},
      {"2147483647,2147483647,2147483647", 0.f, INT_MAX},
      {"-5,3", 0.f, 0},
      {"3000,2000", 1e30f, INT_MAX},
      {"3000,2000", std::numeric_limits<float>::infinity(), INT_MAX},
      {"3000,2000", -2.f, 0},
      {"2000000000,2000000000", 0.5f, 1073741824},  // the sum held first, then scaled
  };
  std::string records;
  // Case i gets id 10 + i, the id the loop below creates it by.
  for (size_t i = 0; i < std::size(cases); ++i) records += enemyRecord(int(10 + i), 0, cases[i].bars, 0);
  writeTable("enemy.xml", records);
  enter();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].bars + std::string(" x ") + std::to_string(cases[i].scale));
    CFSEnemy* enemy = CFSEnemy::create(unsigned(10 + i));
    ASSERT_NE(enemy, nullptr);
    enemy->ScaleBaseHP(cases[i].scale);
    EXPECT_EQ(enemy->getBaseHP(), cases[i].expected);
    EXPECT_EQ(enemy->getCurHP(), cases[i].expected);
  }
}

TEST_F(Enemy, TheFactoryScalesHitPointsByTheLevel) {
  // The scale has to be in the level before enter() for the factory to apply it: 5000 x 1.5 =
  // 7500.
  writeLevel(0, "<BatchSpeed>0</BatchSpeed><BaseHPScale>1.5</BaseHPScale><BatchLinked>delayTime(100)end()</BatchLinked>");
  enter();
  auto* enemy = dynamic_cast<CFSEnemy*>(CFightScene::createToOne(nullptr, "enemy(1)", false));
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->getBaseHP(), 7500);
  EXPECT_EQ(CFightScene::createToOne(nullptr, "enemy(99)", false), nullptr);
}

TEST_F(Enemy, ShieldRefusesEveryChange) {
  enter();
  CFSEnemy* enemy = add(1);
  enemy->addStatus(FS_SHIELD);
  EXPECT_FALSE(enemy->toHP(-100));
  EXPECT_EQ(enemy->getCurHP(), 5000);
  enemy->delStatus(FS_SHIELD);
  EXPECT_TRUE(enemy->toHP(-100));
  EXPECT_EQ(enemy->getCurHP(), 4900);
}

TEST_F(Enemy, KilledEnemyDiesAndLeavesTheBattle) {
  enter();
  CFSEnemy* enemy = add(1);
  // This reference keeps the enemy alive once the battle has let go of it, so getParent() can
  // still be called at the end.
  engine::RefPtr heldEnemy(enemy);
  EXPECT_TRUE(enemy->toHP(-6000));
  EXPECT_TRUE(enemy->isDead());
  EXPECT_FALSE(enemy->canHeroAtkTo());
  // Death shows at once after toHP, but leaving the battle is checked only after further frames.
  world.step(2);
  EXPECT_EQ(enemy->getParent(), nullptr);
}

TEST_F(Enemy, GoldFallsFromEveryEnemyOnlyInAwakeModeAndAlwaysFromBosses) {
  registerPickups();
  StandInHero* hero = StandInHero::make();
  enter(hero);
  // Exactly the full 5000 points, so this hit kills. The coins are checked without a step because
  // they are made during the toHP call.
  add(1)->toHP(-5000);
  EXPECT_TRUE(g_gold.empty());
  hero->m_awake = true;
  add(1)->toHP(-5000);
  EXPECT_EQ(g_gold, (std::vector<int>{1, 1, 1}));
  g_gold.clear();
  hero->m_awake = false;
  add(2)->toHP(-20000);
  // "DropGold" coins of gold 1 and the boss coin of gold 2.
  EXPECT_EQ(g_gold, (std::vector<int>{1, 1, 1, 1, 2}));
  // A single hit brings one item at most, although 20,000 holds 7,000 twice.
  EXPECT_EQ(g_drops.size(), 1u);  // the lethal 20,000 points bring an item too
  g_gold.clear();
  hero->addStatus(FS_DEAD);
  add(2)->toHP(-20000);
  EXPECT_TRUE(g_gold.empty());  // nothing falls for a dead dragon
}

// The hits add up to 13,999 of the boss's 20,000 points, so it survives and no drop comes from its
// death.
TEST_F(Enemy, BossDropsAnItemForEverySevenThousandPoints) {
  registerPickups();
  enter();
  CFSEnemy* boss = add(2);
  boss->toHP(-3000);
  boss->toHP(-3999);
  EXPECT_TRUE(g_drops.empty());  // 6,999 in total
  // 3000 + 3999 + 1 reaches 7,000 exactly, which is already enough for the item.
  boss->toHP(-1);
  ASSERT_EQ(g_drops.size(), 1u);
  EXPECT_GE(g_drops[0], 1);
  EXPECT_LE(g_drops[0], 4);
  // One point short of the next item, counted from zero after the first.
  boss->toHP(-6999);
  EXPECT_EQ(g_drops.size(), 1u);  // the count started again
  // The item is already in the battle without a step, level in x with the boss that add() placed
  // at 600.
  auto drops = all<Pickup>();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_NEAR(drops[0]->getCenterPosition().x, 600.f, 1e-3f);
}

}  // namespace
