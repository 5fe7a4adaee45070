/*
 * Tests the hero table: single values with their defaults, heroes that name a plan, and plan rows
 * chosen by level. The fixture loads a small bullet table and then the hero table, since a row's
 * hurt comes from the bullet its script names. The tests then follow the chain from hero to plan
 * to level row to bullet.
 */
#include "game/data/HeroTable.h"

#include <gtest/gtest.h>

#include "game/data/BulletTable.h"
#include "tests/game/data/TableFixture.h"

namespace {

// Heroes and rows stand out of TID order, the scope 10~1 is reversed, and 5~15 overlaps both other
// scopes of planA, so a lookup that relied on file order would give other results.
const char* kHeroes = R"xml(
<invincible_duration>1.5</invincible_duration>
<ENMax>100,200,300</ENMax>
<thunderDemage>250</thunderDemage>
<hero><TID>2</TID><InitPlan>planB</InitPlan><Attr>1</Attr><Name>Thunder</Name></hero>
<hero><TID>1</TID><InitPlan>planA</InitPlan><Attr>0</Attr><critMaxPower>2.5</critMaxPower></hero>
<hero><TID>3</TID><InitPlan>planA</InitPlan><Attr>2</Attr></hero>
<planA><TID>2</TID><Lv>11~20</Lv><HP>200</HP><expsBulletList>b(5)a(7)</expsBulletList></planA>
<planA><TID>1</TID><Lv>10~1</Lv><HP>100</HP><expsBulletList>bullet_common(29,0.0f,0.0f)</expsBulletList>
  <AttackInfo>sharp</AttackInfo><AwakeUPCrystal>40</AwakeUPCrystal></planA>
<planA><TID>3</TID><Lv>5~15</Lv><HP>999</HP></planA>
<planB><TID>1</TID><Lv>1~99</Lv><HP>50</HP><expsBulletList>none()</expsBulletList></planB>
<bullet_not_here/>
)xml";

class HeroTableTest : public TableFixture {
 protected:
  void SetUp() override {
    TableFixture::SetUp();
    heroes = CTHeroManager::instance();
    write("xml/hero.xml", kHeroes);
    write("xml/bullet.xml", "<common><TID>29</TID><Hurt>12</Hurt></common><common><TID>7</TID><Hurt>30</Hurt></common>");
    // Loaded ahead of the heroes, so the bullets exist whenever a hero row looks up its hurt. A
    // failed ASSERT in SetUp also keeps the test body from running on half-filled tables.
    ASSERT_TRUE(CTBulletManager::instance()->loadXml("xml/bullet.xml"));
    ASSERT_TRUE(heroes->loadXml("xml/hero.xml"));
  }
  CTHeroManager* heroes = nullptr;
};

}  // namespace

TEST_F(HeroTableTest, ReadsTableValuesWithTheirDefaults) {
  EXPECT_FLOAT_EQ(heroes->m_invincible_duration, 1.5f);
  EXPECT_FLOAT_EQ(heroes->m_thunderDemage, 250.0f);
  // This value and the next two are absent from the text, so they show the defaults.
  EXPECT_FLOAT_EQ(heroes->m_freezeBoss, 0.1f);
  EXPECT_FLOAT_EQ(heroes->m_freezeTime, 5.0f);
  EXPECT_FLOAT_EQ(heroes->m_darkGetEN, 1.0f);
  const CTHero* fire = heroes->m_heroMap.find(1);
  ASSERT_NE(fire, nullptr);
  EXPECT_FLOAT_EQ(fire->m_critMaxPower, 2.5f);
  EXPECT_FLOAT_EQ(fire->m_critMinPower, 1.0f);
  EXPECT_FLOAT_EQ(fire->m_awakeAttack, 20.0f);
  EXPECT_EQ(heroes->m_heroMap.find(2)->m_Name, "Thunder");
}

TEST_F(HeroTableTest, LevelRowsAreFoundByScopeLowestTidFirst) {
  struct Case {
    unsigned hero;
    int level;
    int hp;  // 0: no row
  };
  // Scopes include both ends. Level 11 lies in 11~20 (TID 2) and 5~15 (TID 3); the lower TID wins,
  // giving 200 and not 999. Levels 0 and 21 lie outside all scopes, and hero 4 does not exist.
  const Case cases[] = {
      {1, 1, 100}, {1, 10, 100}, {1, 11, 200}, {1, 15, 200}, {1, 20, 200}, {1, 21, 0}, {1, 0, 0},
      {3, 12, 200},  // dragons share a plan
      {2, 50, 50},  {4, 1, 0},
  };
  for (const Case& c : cases) {
    const CTHeroInit* row = heroes->findHeroInit(c.hero, c.level);
    EXPECT_EQ(row ? row->m_HP : 0, c.hp) << "hero " << c.hero << " level " << c.level;
  }
  EXPECT_EQ(heroes->findHeroInit(std::string("planA"), 5)->m_HP, 100);
  EXPECT_EQ(heroes->findHeroInit(std::string("nothing"), 5), nullptr);
  // Two heroes use planA, but it is stored once, next to planB.
  EXPECT_EQ(heroes->m_initPlans.size(), 2u);
}

TEST_F(HeroTableTest, RowsKnowTheirBulletAndItsHurt) {
  const CTHeroInit* first = heroes->findHeroInit(1u, 1);
  EXPECT_EQ(first->m_bulletTID, 29u);
  EXPECT_EQ(first->getHurt(), 12);
  EXPECT_EQ(first->m_AttackInfo, "sharp");
  // Calls are taken in name order: a(7) before b(5).
  const CTHeroInit* second = heroes->findHeroInit(1u, 11);
  EXPECT_EQ(second->m_bulletTID, 7u);
  EXPECT_EQ(second->getHurt(), 30);
  // A call without argument gives no bullet.
  const CTHeroInit* thunder = heroes->findHeroInit(2u, 1);
  EXPECT_EQ(thunder->m_bulletTID, 0u);
  // Without a bullet the hurt is 0, so callers need no check of their own.
  EXPECT_EQ(thunder->getHurt(), 0);
  // Rows are plain values.
  CTHeroInit copy = *first;
  EXPECT_EQ(copy.m_AwakeUPCrystal, 40);
  // The text says 10~1, so the bounds were put in order while reading.
  EXPECT_FLOAT_EQ(copy.m_Lv.max, 10.0f);
}

TEST_F(HeroTableTest, EnergyMaximumSumsTheFirstValues) {
  // The argument is how many values to add: 2 gives 100 + 200 = 300. Asking for 5 stops at the
  // three that exist, 600, and zero or less gives 0.
  EXPECT_EQ(heroes->getENMax(2), 300);
  EXPECT_EQ(heroes->getENMax(5), 600);
  EXPECT_EQ(heroes->getENMax(0), 0);
  EXPECT_EQ(heroes->getENMax(-3), 0);
}
