/*
 * Prepares the battle or field each fixture starts from, and gives tests helpers that put enemies
 * and bullets into a running battle.
 */
#include "tests/support/battle/BattleFixture.h"

#include "game/battle/scene/LevelKinds.h"

LevelBattleFixture::LevelBattleFixture() { registerLevelKinds(); }

WaitingBattleFixture::WaitingBattleFixture() {
  // The level is written before the battle is entered, and its script holds only a wait and the
  // end.
  writeLevel(0, "delayTime(1000)end()", "");
  enter(hero);
}

void FieldBattleFixture::SetUp() {
  engine::Scene* scene = engine::Scene::create();
  field = objects_test::TestField::create();
  scene->addChild(field);
  world.run(scene);
}

void FieldBattleFixture::frames(int n) {
  for (int i = 0; i < n; ++i) {
    // Counted before the step, so code run during the first step sees frame 1.
    ++frame;
    world.step(1);
  }
}

FightEnemy* enemyIn(CFightScene* battle, float x, float y, int hp) {
  FightEnemy* enemy = FightEnemy::make(hp, 100);
  enemy->setPosition(x, y);
  battle->addChild(enemy);
  return enemy;
}

FightBullet* bulletIn(CFightScene* battle, const CFSObject* creator, float x, float y, float hurt, bool penetrate) {
  FightBullet* bullet = FightBullet::make(hurt, penetrate);
  // The bullet keeps its creator's id, not a pointer to it.
  bullet->setCreatorID(creator->getObjectId());
  bullet->setPosition(x, y);
  battle->addChild(bullet);
  return bullet;
}
