#pragma once
// The one fixture of the battle tests: a battle world (BattleWorld.h) per
// test, and its variants: the level's kinds registered, a battle waiting with
// a dragon of the test's, and the small field of battle objects.

#include <gtest/gtest.h>

#include "engine/base/RefPtr.h"
#include "tests/support/battle/BattleWorld.h"
#include "tests/support/battle/TestField.h"

class BattleFixture : public ::testing::Test, public BattleWorld {
 protected:
  explicit BattleFixture(Content content = Content::Written) : BattleWorld(content) {}
};

// The battle fixture with the kinds a level makes registered (bullets,
// enemies, barriers, drops, gold).
class LevelBattleFixture : public BattleFixture {
 protected:
  LevelBattleFixture();
};

// A battle on a long wait, with a dragon of 100 hit points at the centre.
class WaitingBattleFixture : public BattleFixture {
 protected:
  WaitingBattleFixture();

  engine::RefPtr<FightHero> m_hero{FightHero::make(100)};
  FightHero* hero = m_hero.get();
};

// A field of battle objects without a battle (objects_test::TestField) running
// on the stage, stepped by frames of 0.025 s counted in frame.
class FieldBattleFixture : public BattleFixture {
 protected:
  void SetUp() override;
  void frames(int n);

  objects_test::TestField* field = nullptr;
  int frame = 0;
};

// An enemy of the hit points at a point of the battle.
FightEnemy* enemyIn(CFightScene* battle, float x, float y, int hp = 50);
// A bullet fired by creator at a point of the battle.
FightBullet* bulletIn(CFightScene* battle, const CFSObject* creator, float x, float y, float hurt,
                      bool penetrate = false);
