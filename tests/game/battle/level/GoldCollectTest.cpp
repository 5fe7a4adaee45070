// The dragon collects gold: each coin once, also while dead; its value
// reaches the shown score step by step; a level script's coin is treasure.

#include "engine/render/Image.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/data/GoldTable.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

// The script's only batch waits, so the level puts nothing of its own in the dragon's way while a
// test runs.
class GoldCollect : public LevelBattleFixture {
 protected:
  void SetUp() override {
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(100)end()</BatchLinked>");
    writeTable("gold.xml",
               "<AddGoldSpeed>200</AddGoldSpeed><gold><TID>1</TID><Value>12</Value>"
               "<CollidesExps>obb(0,0,10,10)</CollidesExps></gold>");
    // One opaque RGBA picture, 168 x 20 pixels; the byte array has to hold exactly width x height
    // x 4 values.
    engine::Image digits;  // the score label's character map
    digits.width = 14 * 12;
    digits.height = 20;
    digits.rgba.assign(size_t(digits.width) * 20 * 4, 255);
    ASSERT_TRUE(digits.savePng(world.writeContent("ui/score.png", "")));
    ASSERT_TRUE(CTGoldManager::instance()->loadXml("xml/gold.xml"));
    hero = StandInHero::make();
    enter(hero);
    hero->unscheduleUpdate();
  }
  // The coin sits on the dragon's own position, so the next frame is the one that collects it.
  CFSBaseGold* coinOnTheDragon() {
    CFSBaseGold* coin = CFSBaseGold::create(1);
    coin->setPosition(hero->getPosition());
    battle->addChild(coin);
    return coin;
  }
  StandInHero* hero = nullptr;
};

TEST_F(GoldCollect, ScriptCoinIsTreasureAndItsValueCountsUpStepByStep) {
  coinOnTheDragon();
  world.step(1);
  EXPECT_TRUE(all<CFSBaseGold>().empty());
  EXPECT_EQ(battle->getTreasureCount(), 1);
  // 200 points a second: 5 a frame, the rest in the third frame.
  EXPECT_EQ(battle->getShownScore() + battle->getPendingScore(), 12);
  // The collecting frame already counts the first 5 of the 12; the next ones show 10 and 12, and
  // the last proves that the count stops at the value.
  const int shownAfterCollect = battle->getShownScore();
  EXPECT_EQ(shownAfterCollect, 5);
  const int expected[] = {10, 12, 12};
  for (int shown : expected) {
    world.step(1);
    EXPECT_EQ(battle->getShownScore(), shown);
  }
  EXPECT_EQ(battle->getPendingScore(), 0);
}

TEST_F(GoldCollect, ReleasedCoinIsNoTreasure) {
  CFSBaseGold* coin = coinOnTheDragon();
  // Clearing this flag takes the coin out of the treasure count only; its 12 points are still
  // scored.
  coin->setEntered(false);
  world.step(1);
  EXPECT_EQ(battle->getTreasureCount(), 0);
  EXPECT_EQ(battle->getShownScore() + battle->getPendingScore(), 12);
}

TEST_F(GoldCollect, InvincibleCoinIsLeftAndADeadDragonStillCollects) {
  CFSBaseGold* coin = coinOnTheDragon();
  coin->addStatus(FS_INVINCIBLE);
  world.step(1);
  EXPECT_EQ(all<CFSBaseGold>().size(), 1u);
  EXPECT_EQ(battle->getPendingScore(), 0);
  coin->delStatus(FS_INVINCIBLE);
  // The same coin still lies there, so dropping its status is enough. FS_NIHILITY stops an enemy's
  // contact in HeroCollideTest.cpp, but not gold.
  hero->addStatus(FS_DEAD | FS_NIHILITY);
  world.step(1);
  EXPECT_TRUE(all<CFSBaseGold>().empty());
  EXPECT_EQ(battle->getShownScore() + battle->getPendingScore(), 12);
}

}  // namespace
