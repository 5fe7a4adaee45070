// The first level of the content pack played headless with the real dragon,
// enemies and bullets: scripted keys that sweep the dragon's fire across the
// lanes win it; flying into the boss and staying there loses it.

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/app/LevelPlay.h"
#include "game/battle/objects/CFSBaseHero.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/battle/scene/LevelKinds.h"
#include "game/battle/scene/ResultManager.h"
#include "game/data/EnemyTable.h"
#include "game/data/GoldTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "game/ui/dialogs/CAccountsUI.h"
#include "game/ui/dialogs/CResurrectionUI.h"
#include "tests/game/battle/level/CountedEnemies.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/support/world/FindNode.h"

using engine::KeyCode;
using engine::Vec2;
using testing_support::findNode;

namespace {

class Copy0Play : public BattleFixture {
 protected:
  Copy0Play() : BattleFixture(Content::Pack) {
    engine::globalRandom().seed(11);
    prepareLevelPlay(0);  // stage 0 plays copy0
    CUser::instance()->saveMusicSet(true, true, false);  // no story dialogue holds the battle
    counted_enemies::install();
    world.run(CFightScene::scene());
    battle = CFightScene::instance();
  }
  ~Copy0Play() override {
    counted_enemies::all().clear();
    world.director()->end();
  }
  CFSBaseHero* dragon() const { return battle ? dynamic_cast<CFSBaseHero*>(battle->getHero()) : nullptr; }
  static int kills() { return counted_enemies::kills(); }
  static int killedScore() { return counted_enemies::killedScore(); }
  // The most the coins of the killed enemies can be worth: a boss drops its
  // "DropGold" coins of gold 1 and one of gold 2, others drop only in awake mode.
  int killedCoinsWorth() const {
    const auto* gold = CTGoldManager::instance();
    const int one = gold->m_goldMap.find(1) ? gold->m_goldMap.find(1)->m_Value : 0;
    const int two = gold->m_goldMap.find(2) ? gold->m_goldMap.find(2)->m_Value : 0;
    int worth = 0;
    for (const auto& enemy : counted_enemies::all()) {
      if (enemy->isBoss() && counted_enemies::shotDown(*enemy))
        worth += enemy->getTEnemy()->m_DropGold * one + two;
    }
    return worth;
  }
  int score() const { return battle->getPendingScore() + battle->getShownScore(); }
  // The level's own coins the dragon took: its coin set holds coins of id 1.
  int treasureWorth() const {
    const CTGold* one = CTGoldManager::instance()->m_goldMap.find(1);
    return ResultManager::instance()->getTreasureCollected() * (one ? one->m_Value : 0);
  }
  static bool bossKilled() { return counted_enemies::bossShotDown(); }
  // Steps until the battle ends (or the limit), calling steer before each frame.
  int playUntilEnd(int limit, const std::function<void(int)>& steer) {
    int frame = 0;
    for (; frame < limit && !battle->isMissionComplete() && !battle->isGameOver(); ++frame) {
      steer(frame);
      world.step(1);
    }
    return frame;
  }
  // The arrow keys towards d (a dead band of 8 points on each axis): all
  // released, then the wanted ones pressed, since a release stops its axis.
  void steerTowards(const Vec2& d) {
    for (KeyCode code : {KeyCode::KEY_LEFT_ARROW, KeyCode::KEY_RIGHT_ARROW, KeyCode::KEY_UP_ARROW,
                         KeyCode::KEY_DOWN_ARROW})
      world.keyUp(code);
    if (d.x > 8.f) world.keyDown(KeyCode::KEY_RIGHT_ARROW);
    if (d.x < -8.f) world.keyDown(KeyCode::KEY_LEFT_ARROW);
    if (d.y > 8.f) world.keyDown(KeyCode::KEY_UP_ARROW);
    if (d.y < -8.f) world.keyDown(KeyCode::KEY_DOWN_ARROW);
  }

  CFightScene* battle = nullptr;  // the real battle, in place of the fixture's double
};

TEST_F(Copy0Play, AimingAtTheEnemiesWinsTheLevel) {
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(dragon(), nullptr);
  // Keeps to the left third of the field, level with the first enemy on screen.
  const int frames = playUntilEnd(8000, [this](int) {
    CFightScene::ObjectList enemies;
    battle->getAllScreenInnerEnemy(enemies);
    const Vec2 at = dragon()->getCenterPosition();
    const Vec2 goal(200.f, enemies.empty() ? 240.f : enemies.front()->getCenterPosition().y);
    steerTowards(goal - at);
  });
  ASSERT_TRUE(battle->isMissionComplete());
  EXPECT_FALSE(battle->isGameOver());
  // A short level: its clock counts the whole seconds played, slower while a
  // drop's bullet time runs.
  EXPECT_LE(battle->getElapsedSeconds(), int(frames * 0.025f));
  EXPECT_GT(battle->getElapsedSeconds(), int(frames * 0.025f) - 10);
  EXPECT_LT(battle->getElapsedSeconds(), 90);
  EXPECT_GT(battle->getElapsedSeconds(), 30);
  // Eleven enemies come, and those the boss calls; the aimed fire brings down
  // nearly all, the stage's boss among them.
  EXPECT_GE(counted_enemies::all().size(), 11u);
  EXPECT_GE(kills(), int(counted_enemies::all().size()) - 3);
  EXPECT_TRUE(bossKilled());
  // The score is what the killed enemies were worth, the coins they left and
  // the level's own coins (of value 1) the dragon flew through.
  EXPECT_GE(score(), killedScore());
  EXPECT_LE(score(), killedScore() + killedCoinsWorth() + treasureWorth());
  EXPECT_GE(killedScore(), 3000 + (kills() - 1) * 100);
  // The results follow: the aimed play beats the stage's time and score.
  world.stepSeconds(3.f);
  const CAccountsUI* results = findNode<CAccountsUI>(battle);
  ASSERT_NE(results, nullptr);
  const CAccountsUI::Values shown = results->getValues();
  EXPECT_EQ(shown[2], int(ResultManager::instance()->getScore()));
  EXPECT_GE(shown[2], killedScore());
  EXPECT_EQ(shown[3], 1) << "score star";
  EXPECT_EQ(shown[5], 1) << "time star";
  EXPECT_EQ(shown[7], shown[1] + 2) << "stars: the treasure's, the time's and the score's";
}

TEST_F(Copy0Play, EnemiesWearTheirSkeletonWithTheTransformationPartsHidden) {
  CFSEnemy* imp = CFSEnemy::create(1);
  ASSERT_NE(imp, nullptr);
  battle->addChild(imp);
  engine::SkeletonAnimation* skeleton = imp->getSkeleton();
  ASSERT_NE(skeleton, nullptr);
  EXPECT_EQ(skeleton->getParent(), imp);
  EXPECT_EQ(skeleton->getLocalZOrder(), -1);
  EXPECT_EQ(skeleton->getPosition(), Vec2(0.f, -20.f));
  ASSERT_NE(skeleton->getCurrent(0), nullptr);
  EXPECT_TRUE(imp->_beArmatureAction("idle"));
  EXPECT_FALSE(imp->_beArmatureAction("no such animation"));
  EXPECT_FALSE(imp->_beArmatureAction(""));
  for (const char* slot : {"light", "shandianbo"}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(skeleton->findSlot(slot)->bone()->local.scaleX, 0.f);
  }
  imp->transformTo(true);
  world.step(1);
  EXPECT_EQ(skeleton->findSlot("light")->bone()->local.scaleY, 1.f);
}

TEST_F(Copy0Play, EveryEnemyOfTheTableIsIdleHurtAndAttacks) {
  for (const auto& entry : CTEnemyManager::instance()->m_enemyMap) {
    SCOPED_TRACE(entry.first);
    CFSEnemy* enemy = CFSEnemy::create(entry.first);
    ASSERT_NE(enemy, nullptr);
    battle->addChild(enemy);
    ASSERT_NE(enemy->getSkeleton(), nullptr);
    for (const char* animation : {"idle", "hurt", "attack"}) EXPECT_TRUE(enemy->_beArmatureAction(animation)) << animation;
    EXPECT_NE(enemy->getSkeleton()->getSkeletonData().findEvent("attack"), nullptr);
  }
}

TEST_F(Copy0Play, StayingOnTheBossLosesTheLevel) {
  ASSERT_NE(dragon(), nullptr);
  const int frames = playUntilEnd(8000, [this](int) {
    // Towards the boss's place on the right.
    CFSObject* target = nullptr;
    CFightScene::ObjectList enemies;
    battle->getAllEnemy(enemies);
    for (CFSObject* e : enemies) if (e->isBoss() || !target) target = e;
    steerTowards(target ? target->getCenterPosition() - dragon()->getCenterPosition() : Vec2(0, 0));
  });
  ASSERT_TRUE(battle->isGameOver());
  EXPECT_FALSE(battle->isMissionComplete());
  EXPECT_TRUE(dragon()->isDead());
  EXPECT_EQ(dragon()->getCurHP(), 0);
  // A drop taken starts bullet time, in which the clock runs slower than the frames.
  EXPECT_LE(battle->getElapsedSeconds(), int(frames * 0.025f));
  EXPECT_GT(battle->getElapsedSeconds(), int(frames * 0.025f) - 10);
  EXPECT_LT(battle->getElapsedSeconds(), 60);
  EXPECT_FALSE(bossKilled());
  // The killed enemies' worth, the level's coins taken and 1000 for each drop the full dragon took.
  EXPECT_GE(score(), killedScore() + treasureWorth());
  EXPECT_EQ((score() - killedScore() - treasureWorth()) % 1000, 0);
  // The battle stops at the revive offer.
  world.stepSeconds(3.f);
  EXPECT_NE(findNode<CResurrectionUI>(battle), nullptr);
  EXPECT_EQ(findNode<CAccountsUI>(battle), nullptr);
}

}  // namespace
