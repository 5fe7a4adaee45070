#pragma once
// A headless battle world: level files written into the world's own content
// folder, a profile that has finished the guided level-up and the tutorial (so
// the router opens nothing when a level is won), and a battle put on
// the stage. Every test starts from fresh singletons and no registered kinds.

#include <string>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/CopyTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "tests/game/battle/scene/FightDoubles.h"
#include "tests/support/world/HeadlessWorld.h"

class FightTest : public ::testing::Test {
 protected:
  FightTest() {
    setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
    CUser::instance()->initLevelupAllEnd();
    CUser::instance()->setUInewbieStatus(8);
    FightObject::s_kills = 0;
    engine::globalRandom().seed(7);
  }
  ~FightTest() override {
    world.director()->end();
    resetFightKinds();
    resetSingletons();
  }

  // The level file copy<n>.xml, from its top-level elements.
  void writeLevel(int n, const std::string& xml) {
    world.writeContent("xml/copy/copy" + std::to_string(n) + ".xml", xml);
  }
  // A level of one script and the given batches and plan records.
  void writeLevel(int n, const std::string& script, const std::string& records, float batchSpeed = 100.f) {
    writeLevel(n, "<BatchSpeed>" + std::to_string(batchSpeed) + "</BatchSpeed>" + records + "<BatchLinked>" +
                      script + "</BatchLinked>");
  }
  // Puts a battle of the stage on the stage (after loading the levels) and
  // steps the frame that enters it.
  TestFightScene* enter(FightHero* hero = nullptr, int stage = 0) {
    CTCopyManager::instance()->loadXml();
    CUser::instance()->setselectStageID(stage);
    TestFightScene* battle = TestFightScene::create(hero);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(battle);
    world.run(scene);
    return battle;
  }

  testing_support::HeadlessWorld world;
};

// An enemy of the hit points at a point of the battle.
inline FightEnemy* enemyIn(CFightScene* battle, float x, float y, int hp = 50) {
  FightEnemy* enemy = FightEnemy::make(hp, 100);
  enemy->setPosition(x, y);
  battle->addChild(enemy);
  return enemy;
}

// A bullet fired by creator at a point of the battle.
inline FightBullet* bulletIn(CFightScene* battle, const CFSObject* creator, float x, float y, float hurt,
                             bool penetrate = false) {
  FightBullet* bullet = FightBullet::make(hurt, penetrate);
  bullet->setCreatorID(creator->getObjectId());
  bullet->setPosition(x, y);
  battle->addChild(bullet);
  return bullet;
}

// A battle on a long wait, with a dragon of 100 hit points at the centre.
class BattleTest : public FightTest {
 protected:
  BattleTest() {
    writeLevel(0, "delayTime(1000)end()", "");
    hero = FightHero::make(100);
    hero->retain();
    battle = enter(hero);
  }
  ~BattleTest() override { hero->release(); }

  FightHero* hero = nullptr;
  TestFightScene* battle = nullptr;
};

// "<Batch>" record tid with its plan.
inline std::string batchRecord(int tid, const std::string& plan) {
  return "<Batch><TID>" + std::to_string(tid) + "</TID><ObjectPlan>" + plan + "</ObjectPlan></Batch>";
}

// One entry of a plan.
inline std::string entryRecord(const std::string& plan, int tid, const std::string& objectExps, float positionX,
                               const std::string& showExps, const std::string& extra = "") {
  return "<" + plan + "><TID>" + std::to_string(tid) + "</TID><ObjectExps>" + objectExps +
         "</ObjectExps><BatchPositionX>" + std::to_string(positionX) + "</BatchPositionX><ShowExps>" + showExps +
         "</ShowExps>" + extra + "</" + plan + ">";
}
