#pragma once
// The headless battle every battle test runs in: the game's 800 x 480 screen,
// a profile past the guided level-up and the tutorial (so the router opens
// nothing when a level is won), the battle's generator seeded, and content
// either written per test into the world's own folder or the built pack with
// every table loaded. A test writes its tables and levels, then enters a
// battle with a dragon of its making. The world ends with fresh singletons and
// no registered kinds. A test holds one through BattleFixture; a test that
// plays battles in turn from fresh worlds makes one per battle.

#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/LevelPlay.h"
#include "game/battle/objects/CFSObject.h"
#include "game/battle/scene/BatchLinked.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/CopyTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "game/profile/User.h"
#include "tests/support/battle/BattleObjects.h"
#include "tests/support/battle/LevelRecords.h"
#include "tests/support/battle/TestFightScene.h"
#include "tests/support/world/HeadlessWorld.h"

class BattleWorld {
 public:
  enum class Content { Written, Pack };
  explicit BattleWorld(Content content = Content::Written);
  ~BattleWorld();
  BattleWorld(const BattleWorld&) = delete;
  BattleWorld& operator=(const BattleWorld&) = delete;

  // A table file (bullet.xml, enemy.xml, ...) from its records; the barrier,
  // bullet, enemy, AI and enemy skill tables written so are loaded when the
  // battle is entered.
  void writeTable(const std::string& file, const std::string& records);
  // The level file copy<n>.xml, from its top-level elements.
  void writeLevel(int n, const std::string& xml);
  // A level of one script and the given batches and plan records.
  void writeLevel(int n, const std::string& script, const std::string& records, float batchSpeed = 100.f);
  // Loads the written tables and the levels, puts a battle of the stage on
  // the stage (without a dragon when hero is null) and steps the frame that
  // enters it.
  TestFightScene* enter(CFSObject* hero = nullptr, int stage = 0);
  // Runs a scene of one layer, for battle nodes outside a battle.
  engine::Layer* enterLayer();
  // Every registered object of the battle that is a T.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    CFightScene::ObjectList objects;
    if (battle) battle->getAllObject(objects);
    for (CFSObject* o : objects) {
      if (T* t = dynamic_cast<T*>(o)) out.push_back(t);
    }
    return out;
  }

  testing_support::HeadlessWorld world;
  TestFightScene* battle = nullptr;  // the battle entered last
  engine::Layer* layer = nullptr;    // the layer entered last

 private:
  std::set<std::string> m_writtenTables;
};
