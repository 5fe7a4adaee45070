// The object factory: kind names in alphabetical order, argument forms, the
// gold forms and sets, and where a curved bullet aims.

#include <gtest/gtest.h>

#include "game/battle/scene/ResultManager.h"
#include "game/data/GoldTable.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// The id becomes the hit points, so a test can read back from the object which argument reached
// the maker.
CFSObject* makeEnemy(int id) { return FightEnemy::make(id, 0); }
// The id becomes the damage. An id of 0 or less returns null, which lets a test provoke a maker
// that fails.
CFSObject* makeBullet(int id) { return id > 0 ? FightBullet::make(float(id), false) : nullptr; }
CFSObject* makeCoin(int id) {
  FightObject* coin = FightObject::make(FightObject::GOLD);
  coin->setHP(id);
  return coin;
}

// Registers four kinds before each test body. The form passed with a kind decides how the factory
// reads its arguments: an id alone, a bullet's id with an offset, or a coin's one or three
// arguments.
class Factory : public BattleFixture {
 protected:
  Factory() {
    registerFightKind("enemy", makeEnemy, FightKindForm::Id);
    registerFightKind("bullet_common", makeBullet, FightKindForm::Bullet);
    registerFightKind("bullet_bezier", makeBullet, FightKindForm::Bullet);
    registerFightKind("gold", makeCoin, FightKindForm::Gold);
  }
};

TEST_F(Factory, MakesKindsInNameOrderWithTheirArguments) {
  CFightScene::ObjectList out;
  // The enemy is written first but the bullet comes out at index 0, because kinds are made in name
  // order and "bullet_common" sorts before "enemy". The bullet's arguments are its id and then the
  // x and y of its offset.
  EXPECT_EQ(CFightScene::createTo(nullptr, "enemy(7)bullet_common(3,10.5,-4)", out, true), 2u);
  ASSERT_EQ(out.size(), 2u);
  auto* bullet = dynamic_cast<FightBullet*>(out[0]);
  ASSERT_NE(bullet, nullptr);
  EXPECT_FLOAT_EQ(bullet->getHurt(), 3.f);
  EXPECT_EQ(bullet->m_creator, 1u);  // nobody fired it
  EXPECT_TRUE(bullet->m_timeFlag);
  EXPECT_EQ(bullet->getInit(), engine::Vec2(10.5f, -4.f));
  EXPECT_EQ(out[1]->getCurHP(), 7);
}

TEST_F(Factory, ABulletCarriesItsCreatorsId) {
  FightEnemy* enemy = FightEnemy::make(1, 0);
  // With an object as the creator its id goes to the bullet; with null, as in the test before, the
  // bullet gets 1.
  auto* bullet = dynamic_cast<FightBullet*>(CFightScene::createToOne(enemy, "bullet_common(2)", false));
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->m_creator, enemy->getObjectId());
  EXPECT_FALSE(bullet->m_timeFlag);
  EXPECT_EQ(bullet->getInit(), engine::Vec2(0.f, 0.f));  // missing arguments read as 0
}

// One text for the factory with the number of coins it makes and the treasure it adds.
struct GoldCase {
  const char* text;
  size_t made;
  int treasure;  // coins the stage rating counts as placed
};

// Lets a failing case be reported by its text; googletest would otherwise print the bytes of the
// struct.
void PrintTo(const GoldCase& c, std::ostream* os) { *os << c.text; }

class GoldForms : public Factory, public ::testing::WithParamInterface<GoldCase> {};

TEST_P(GoldForms, OneOrThreeArgumentsMakeACoin) {
  // The treasure total lives in a singleton, so it is started anew before the coins are counted. A
  // text with the wrong number of arguments must leave both the list and the total at 0.
  ResultManager::instance()->stageInit();
  CFightScene::ObjectList out;
  EXPECT_EQ(CFightScene::createTo(nullptr, GetParam().text, out, false), GetParam().made);
  EXPECT_EQ(ResultManager::instance()->getTreasureTotal(), GetParam().treasure);
}

INSTANTIATE_TEST_SUITE_P(Texts, GoldForms,
                         ::testing::Values(GoldCase{"gold(5)", 1, 1}, GoldCase{"gold(5,10)", 0, 0},
                                           GoldCase{"gold(5,10,20)", 1, 1}, GoldCase{"gold()", 0, 0},
                                           GoldCase{"gold(1,2,3,4)", 0, 0}));

TEST_F(Factory, ACoinThatCannotBeMadeStillCountsAsPlacedTreasure) {
  // Replaces the "gold" maker registered by the fixture with one that fails. The two items are
  // well formed, so the total reaches 2 while the list stays empty: placing is counted apart from
  // making.
  registerFightKind("gold", [](int) -> CFSObject* { return nullptr; }, FightKindForm::Gold);
  ResultManager::instance()->stageInit();
  CFightScene::ObjectList out;
  EXPECT_EQ(CFightScene::createTo(nullptr, "gold(5)gold(6)", out, false), 0u);
  EXPECT_EQ(ResultManager::instance()->getTreasureTotal(), 2);
}

TEST_F(Factory, AGoldItemWithAnOffsetPlacesTheCoinThere) {
  CFSObject* coin = CFightScene::createToOne(nullptr, "gold(5,10,20)", false);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->getCurHP(), 5);
  EXPECT_EQ(coin->getInit(), engine::Vec2(10.f, 20.f));
}

TEST_F(Factory, AGoldSetMakesTheCoinsOfItsRecord) {
  // Set 2 lists three coins, but gold(3,1) has two arguments and is dropped, which leaves two. Set
  // 3 has no list at all, and set 9 used below is not in the table.
  world.writeContent("xml/gold.xml",
                     "<goldSet><TID>2</TID><expsSetList>gold(1)gold(2,5,5)gold(3,1)</expsSetList></goldSet>"
                     "<goldSet><TID>3</TID></goldSet>");
  CTGoldManager::instance()->loadXml("xml/gold.xml");
  CFightScene::ObjectList out;
  EXPECT_EQ(CFightScene::createTo(nullptr, "goldSet(2)", out, false), 2u);
  // The result is the size of the list, not the number made by this call: out already holds two
  // coins and these two sets add nothing.
  EXPECT_EQ(CFightScene::createTo(nullptr, "goldSet(3)goldSet(9)", out, false), 2u);
}

TEST_F(Factory, AGoldSetMakesOnlyItsOwnCoinsAndNamesNoOtherSet) {
  // Set 41 names itself, and 42 and 43 name each other, so following the names would never end.
  // Set 44 mixes in a bullet and an enemy. In each set the coins are still made and the other
  // kinds are refused.
  world.writeContent("xml/gold.xml",
                     "<goldSet><TID>41</TID><expsSetList>gold(1)goldSet(41)</expsSetList></goldSet>"
                     "<goldSet><TID>42</TID><expsSetList>goldSet(43)gold(2)</expsSetList></goldSet>"
                     "<goldSet><TID>43</TID><expsSetList>goldSet(42)gold(3)</expsSetList></goldSet>"
                     "<goldSet><TID>44</TID><expsSetList>bullet_common(5)gold(4)enemy(6)</expsSetList></goldSet>");
  CTGoldManager::instance()->loadXml("xml/gold.xml");
  testing_support::LogCapture log;
  struct Case {
    const char* text;
    std::vector<int> coins;  // the made objects' hit points: a coin's is its id
    const char* logged;
  } cases[] = {
      {"goldSet(41)", {1}, "gold set 41 holds \"goldSet\""},
      {"goldSet(42)", {2}, "gold set 42 holds \"goldSet\""},
      {"goldSet(43)", {3}, "gold set 43 holds \"goldSet\""},
      {"goldSet(44)", {4}, "gold set 44 holds \"bullet_common\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CFightScene::ObjectList out;
    CFightScene::createTo(nullptr, c.text, out, false);
    std::vector<int> coins;
    // A made object that is no coin shows up as -1, so a bullet or an enemy that slipped through
    // would fail the comparison instead of passing as a coin with the same number.
    for (CFSObject* object : out) coins.push_back(object->isGold() ? object->getCurHP() : -1);
    EXPECT_EQ(coins, c.coins);
    EXPECT_EQ(log.count(c.logged), 1u);
  }
  // Logged the first time only.
  CFightScene::ObjectList again;
  // The second use still makes its coin, and the shorter text searched for below finds the one
  // earlier line and no new one.
  CFightScene::createTo(nullptr, "goldSet(41)", again, false);
  EXPECT_EQ(again.size(), 1u);
  EXPECT_EQ(log.count("gold set 41 holds"), 1u);
}

TEST_F(Factory, ABulletTheLevelMakesHasTheBattleAsItsCreator) {
  // The bullet comes from the level's own plan and not from a direct factory call, so the battle
  // is the one that makes it. The wait has to cover the portal and the short fade before the
  // bullet can be found.
  writeLevel(0, "setEnd(1)delayTime(100)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "bullet_common(3)", 0, "callTo(1,0.1,600,240)"));
  TestFightScene* battle = enter();
  world.stepSeconds(0.5f);  // through the portal
  CFightScene::ObjectList bullets;
  ASSERT_EQ(battle->getAllBullet(bullets), 1u);
  auto* bullet = dynamic_cast<FightBullet*>(bullets[0]);
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->m_creator, battle->getObjectId());
  EXPECT_EQ(battle->findFSObject(bullet->m_creator), nullptr) << "it follows no object of the battle";
}

TEST_F(Factory, NothingMadeGivesNull) {
  EXPECT_EQ(CFightScene::createToOne(nullptr, "", false), nullptr);
  // The factory knows this kind, but makeBullet returns null for id 0; the failed maker gives the
  // same result as an empty text.
  EXPECT_EQ(CFightScene::createToOne(nullptr, "bullet_common(0)", false), nullptr);
}

// Three items in two calls leave a single log line, so the memory of reported kinds outlasts a
// call. After the singletons are reset the same text is reported once more, which makes two.
TEST_F(Factory, AnUnknownKindIsLoggedOnceAndMakesNothing) {
  testing_support::LogCapture log;
  CFightScene::ObjectList out;
  CFightScene::createTo(nullptr, "barrier_pinboard()barrier_pinboard()", out, false);
  CFightScene::createTo(nullptr, "barrier_pinboard()", out, false);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(log.count("no object kind \"barrier_pinboard\""), 1u);
  // A fresh world (the next test) hears of it again.
  resetSingletons();
  CFightScene::createTo(nullptr, "barrier_pinboard()", out, false);
  EXPECT_EQ(log.count("no object kind \"barrier_pinboard\""), 2u);
}

TEST_F(Factory, ACurvedBulletOfTheDragonWithNoTargetAimsAheadOfIt) {
  writeLevel(0, "delayTime(100)end()", "");
  FightHero* hero = FightHero::make(10);
  TestFightScene* battle = enter(hero);
  const engine::Vec2 centre = hero->getCenterPosition();
  auto* bullet = dynamic_cast<FightBullet*>(CFightScene::createToOne(hero, "bullet_bezier(1)", false));
  ASSERT_NE(bullet, nullptr);
  // With no enemy to aim at, the target is a fixed 300 points to the right of the dragon's centre.
  EXPECT_EQ(bullet->m_target, centre + engine::Vec2(300.f, 0.f));

  // An enemy inside the battle area is aimed at through one of its boxes (a
  // box's centre point is the middle of its bottom edge).
  FightEnemy* enemy = FightEnemy::make(5, 0);
  enemy->setPosition(600, 100);
  battle->addChild(enemy);
  // The step places the enemy's box, 40 x 40 about (600, 100), so the middle of its bottom edge is
  // at y = 100 - 20 = 80.
  world.step();
  bullet = dynamic_cast<FightBullet*>(CFightScene::createToOne(hero, "bullet_bezier(1)", false));
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->m_target, engine::Vec2(600.f, 80.f));

  // An enemy's curved bullet aims at the dragon.
  bullet = dynamic_cast<FightBullet*>(CFightScene::createToOne(enemy, "bullet_bezier(1)", false));
  ASSERT_NE(bullet, nullptr);
  // The dragon's box is 30 high, and the aim is half of that, 15 points, below its centre.
  EXPECT_EQ(bullet->m_target, centre - engine::Vec2(0.f, 15.f));
}

TEST_F(Factory, AnEnemysCurvedBulletWithoutADragonIsNotMade) {
  // No battle has been entered here, so there is no dragon to aim at and the result is null rather
  // than a bullet without a target.
  EXPECT_EQ(CFightScene::createToOne(FightEnemy::make(1, 0), "bullet_bezier(1)", false), nullptr);
}

}  // namespace
