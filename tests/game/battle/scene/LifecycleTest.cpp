// Entering and leaving the stage: what a battle builds, what a preview builds,
// and what nothing may keep once the battle has left.

#include <gtest/gtest.h>

#include "engine/director/Scheduler.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

// Puts battles on the stage in different forms and checks what they build, then replaces the scene
// and checks what is let go. The shared state at stake is the battle's instance pointer, the
// script's links to its objects and the director's time scale, which would otherwise reach into
// the next scene.
class Lifecycle : public BattleFixture {};

TEST_F(Lifecycle, ABattleOnTheStageIsTheInstance) {
  writeLevel(0, "delayTime(100)end()", "");
  EXPECT_EQ(CFightScene::instance(), nullptr);
  FightHero* hero = FightHero::make(10);
  TestFightScene* battle = enter(hero);
  EXPECT_EQ(CFightScene::instance(), battle);
  EXPECT_EQ(battle->getHero(), hero);
  EXPECT_EQ(hero->getPosition(), engine::Vec2(400, 240));  // the centre of the screen
  ASSERT_NE(battle->getFightUI(), nullptr);
  EXPECT_EQ(battle->getFightUI()->getLocalZOrder(), 100);
  EXPECT_NE(battle->getMainScript(), nullptr);
}

TEST_F(Lifecycle, ABattleWithoutDragonStillPlaysItsLevel) {
  writeLevel(0, "delayTime(0.5)end()", "");
  TestFightScene* battle = enter(nullptr);
  EXPECT_EQ(battle->getHero(), nullptr);
  // The script's 0.5 s delay has passed, so its end() has completed the level with no dragon
  // present.
  world.stepSeconds(0.6f);
  EXPECT_TRUE(battle->isMissionComplete());
}

TEST_F(Lifecycle, APreviewFliesOnlyTheDragon) {
  CTCopyManager::instance()->loadXml();
  FightHero* hero = FightHero::make(10);
  // The second argument makes this a preview; the test builds the scene around it by hand instead
  // of calling enter().
  TestFightScene* battle = TestFightScene::create(hero, true);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(battle);
  world.run(scene);
  world.step(3);
  EXPECT_EQ(battle->getHero(), hero);
  EXPECT_EQ(battle->getFightUI(), nullptr);
  EXPECT_EQ(battle->getMainScript(), nullptr);
  EXPECT_EQ(battle->getChildByTag(CFightScene::kDebugLayerTag), nullptr);
}

TEST_F(Lifecycle, LeavingTheStageForgetsTheScriptTheInstanceAndTheTimeScale) {
  // The batch below names "enemy(5)", so the kind is registered before the battle starts and its
  // script creates one.
  registerFightKind("enemy", [](int id) -> CFSObject* { return FightEnemy::make(id, 1); }, FightKindForm::Id);
  writeLevel(0, "setEnd(1)delayTime(3)end()",
             batchRecord(1, "a") + entryRecord("a", 1, "enemy(5)", 0, "setTo(600,240)"));
  TestFightScene* battle = enter();
  // The references keep the battle and the enemy alive after their scene is replaced, so that
  // their cleared state can still be read below.
  engine::RefPtr heldBattle(battle);
  world.step();
  CFightScene::ObjectList out;
  ASSERT_EQ(battle->getAllEnemy(out), 1u);
  CFSObject* enemy = out[0];
  engine::RefPtr heldEnemy(enemy);
  EXPECT_NE(enemy->m_batchLinked, nullptr);
  // The scheduler belongs to the director and outlives the battle, so a slow motion left behind
  // would slow the next scene.
  engine::Director::instance()->getScheduler()->setTimeScale(0.1f);

  world.run(engine::Scene::create());
  EXPECT_EQ(CFightScene::instance(), nullptr);
  EXPECT_FLOAT_EQ(engine::Director::instance()->getScheduler()->getTimeScale(), 1.f);
  EXPECT_EQ(battle->getMainScript(), nullptr);
  EXPECT_EQ(enemy->m_batchLinked, nullptr);
  EXPECT_EQ(enemy->m_copyIndex, -1);
  enemy->removeFromParentAndCleanup(true);  // reaches no script
}

TEST_F(Lifecycle, EnteringALevelRecordsItsStart) {
  writeLevel(2, "end()", "");
  enter(nullptr, 2);
  const auto text = engine::FileUtils::instance().getStringFromFile(
      engine::FileUtils::instance().getWritablePath() + engine::Analytics::kFileName);
  ASSERT_TRUE(text.has_value());
  // Stage index 2 is recorded under its number counted from 1.
  EXPECT_NE(text->find("level_3"), std::string::npos);
}

}  // namespace
