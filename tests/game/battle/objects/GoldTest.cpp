// Gold coins: made from their record, scattered while invincible, then drawn
// to a box of the dragon at a fixed speed; released coins lose their entered flag.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Random.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/data/GoldTable.h"
#include "game/data/Singleton.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;
using objects_test::TestObject;

namespace {

float distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

class Gold : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    // Scatter, waiting time and target box are random; the fixed seed makes each run repeat the
    // same values.
    engine::globalRandom().seed(11);
    objects_test::writePicture(world, "coin.png", 24, 24);
    world.writeContent("xml/gold.xml",
                       "<AddGoldSpeed>100</AddGoldSpeed><gold><TID>1</TID><TextureFilePath>coin.png</TextureFilePath>"
                       "<Value>5</Value><CollidesExps>obb(0,0,20,20)</CollidesExps></gold>");
    ASSERT_TRUE(CTGoldManager::instance()->loadXml("xml/gold.xml"));
    // The field makes objects through this hook, and spill depends on it. Kinds other than "gold"
    // give null.
    field->factory = [](CFSObject*, const std::string& kind) -> CFSObject* {
      return kind == "gold" ? CFSBaseGold::create(1) : nullptr;
    };
  }
  void TearDown() override { resetSingletons(); }

  // A dragon far to the right with boxes 0 to boxes - 1 at its centre.
  TestObject* dragon(int boxes) {
    TestObject* hero = TestObject::create();
    for (int i = 0; i < boxes; ++i) hero->addCollide("obb(0,0,20,20)", "idle", 0, false, Vec2(0.5f, 0.5f));
    hero->setPosition(Vec2(760.f, 240.f));
    field->addObject(hero);
    // The box centres are worked out from the current position, so this must follow setPosition;
    // coins aim at these centres.
    hero->updateOBB(0.f);
    // Coins find the dragon through field->hero; adding the object to the field does not make it
    // their target.
    field->hero = hero;
    return hero;
  }
  CFSBaseGold* coinAt(const Vec2& p) {
    CFSBaseGold* coin = CFSBaseGold::create(1);
    coin->setPosition(p);
    field->addObject(coin);
    return coin;
  }
};

TEST_F(Gold, RecordGivesValueBoxesAndPicture) {
  EXPECT_EQ(CFSBaseGold::create(9), nullptr);
  CFSBaseGold* coin = coinAt(Vec2(100.f, 100.f));
  EXPECT_TRUE(coin->isGold());
  EXPECT_EQ(coin->getValue(), 5);
  EXPECT_EQ(coin->getTID(), 1u);
  EXPECT_TRUE(coin->isEntered());  // placed like a level script's coin
  EXPECT_EQ(coin->getCollideCount(), 1);
  EXPECT_EQ(coin->getChildren().size(), 1u);
}

TEST_F(Gold, ScatteredCoinIsInvincibleThenFliesInAtItsSpeed) {
  dragon(7);
  CFSBaseGold* coin = coinAt(Vec2(100.f, 240.f));
  coin->DelayAttract();
  const Vec2 start = coin->getPosition();
  frames(46);  // 1.15 s: still drifting
  EXPECT_TRUE(coin->isInvincible());
  EXPECT_FALSE(coin->isAttracted());
  EXPECT_LE(distance(coin->getPosition(), start), 200.f);
  // That makes 49 frames, or 1.225 s, so the switch from drifting to flying falls between 1.15 s
  // and 1.225 s.
  frames(3);
  ASSERT_TRUE(coin->isAttracted());
  // Box 0 is never a target; a coin picks one of boxes 1 to 6, which is why the dragon here needs
  // seven boxes.
  EXPECT_GE(coin->getTarget(), 1u);
  EXPECT_LE(coin->getTarget(), 6u);
  // From then on it closes in by 1200 points a second, 30 a frame.
  const Vec2 target = field->hero->getCollideCentrePosition(int(coin->getTarget()));
  const float before = distance(coin->getCenterPosition(), target);
  frames(4);
  // Four frames at 30 points each bring the coin 120 points closer.
  EXPECT_NEAR(before - distance(coin->getCenterPosition(), target), 120.f, 0.5f);
}

// A random wait of up to 2 s comes before the usual delay of about 1.2 s, so the last coin starts
// near 3.2 s. The 130 frames run in total are 3.25 s.
TEST_F(Gold, TakingTurnsWaitsUpToTwoSecondsFirst) {
  dragon(7);
  std::vector<CFSBaseGold*> coins;
  for (int i = 0; i < 8; ++i) {
    coins.push_back(coinAt(Vec2(100.f, 240.f)));
    coins.back()->DelayAttract_taketurns();
  }
  frames(49);  // 1.225 s: only coins whose wait was short fly
  int flying = 0;
  for (CFSBaseGold* coin : coins) flying += coin->isAttracted() ? 1 : 0;
  // Some of the eight coins must still be waiting; if all flew by now, the extra wait would have
  // had no effect.
  EXPECT_LT(flying, 8);
  frames(81);  // 3.25 s: every coin flies
  for (CFSBaseGold* coin : coins) EXPECT_TRUE(coin->isAttracted());
}

// The coin is marked as attracted even though the box it picked does not exist; its flight step
// then finds no place to aim at and leaves the position alone.
TEST_F(Gold, CoinWithoutItsTargetBoxStaysStill) {
  dragon(1);  // only box 0: no coin target exists
  CFSBaseGold* coin = coinAt(Vec2(100.f, 240.f));
  coin->BeAttracted(0.f);
  ASSERT_TRUE(coin->isAttracted());
  const Vec2 p = coin->getPosition();
  frames(10);
  EXPECT_EQ(coin->getPosition(), p);
}

TEST_F(Gold, NoDragonNoAttraction) {
  CFSBaseGold* coin = coinAt(Vec2(100.f, 240.f));
  coin->BeAttracted(0.f);
  // Without a hero the call changes nothing: the flag stays false and the target stays 0.
  EXPECT_FALSE(coin->isAttracted());
  EXPECT_EQ(coin->getTarget(), 0u);
}

TEST_F(Gold, SpilledCoinIsPlacedScatteredAndNoTreasure) {
  dragon(7);
  auto* coin = dynamic_cast<CFSBaseGold*>(CFSBaseGold::spill(field, 1, Vec2(300.f, 200.f), false));
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(field->made.back(), "gold(1)");
  // A coin placed by coinAt reports itself as entered, but a spilled one must not, which is how
  // the two sorts are told apart.
  EXPECT_FALSE(coin->isEntered());
  EXPECT_EQ(coin->getCenterPosition(), Vec2(300.f, 200.f));
  EXPECT_TRUE(coin->isInvincible());
  // With no factory the field makes no object, and spill passes that on as null.
  field->factory = nullptr;
  EXPECT_EQ(CFSBaseGold::spill(field, 1, Vec2(), false), nullptr);
}

}  // namespace
