// The levels of the content pack that show the barriers: played headless,
// copy1 and copy2 bring in every barrier kind between them, warnings
// included, and their enemies can leave every kind of drop.

#include <set>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "game/app/LevelPlay.h"
#include "game/battle/objects/CFSDropKinds.h"
#include "game/battle/objects/CFSEmitter.h"
#include "game/battle/objects/CFSLaserGun.h"
#include "game/battle/objects/CFSLaserNet.h"
#include "game/battle/objects/CFSLaserRod.h"
#include "game/battle/objects/CFSMeteo.h"
#include "game/battle/objects/CFSNeedle.h"
#include "game/battle/objects/CFSPinboard.h"
#include "game/battle/objects/CFSSoil.h"
#include "game/battle/objects/CWarnMeteo.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/CopyTable.h"
#include "game/data/Expressions.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

// Collects the class names of objects as sets of strings and checks that the expected kinds are
// among them. For barriers, kindsSeen plays a stage and notes what is in the battle after each
// frame; for drops, dropKinds plays nothing and reads the level's plans instead. Both sides of a
// comparison come from typeid, so a derived class counts under its own name and not its base's.
std::string name(const std::type_info& type) { return type.name(); }

class BarrierLevels : public BattleFixture {
 protected:
  // The fixed seed makes the random choices of a level repeat from run to run.
  BarrierLevels() : BattleFixture(Content::Pack) { engine::globalRandom().seed(5); }
  // The kinds of object (by class) seen in the battle of the stage within the frames.
  std::set<std::string> kindsSeen(const std::string& stage, int frames) {
    // The stage is prepared before the scene is built from it. A failure is noted with EXPECT
    // because gtest's ASSERT macros can't be used in a function that returns a value.
    EXPECT_TRUE(prepareLevelPlay(stage));
    world.run(CFightScene::scene());
    CFightScene* battle = CFightScene::instance();
    std::set<std::string> seen;
    CFightScene::ObjectList objects;
    // Stops early when the battle ends; with no battle at all the set stays empty and the caller's
    // checks fail.
    for (int f = 0; f < frames && battle && !battle->isGameOver() && !battle->isMissionComplete(); ++f) {
      world.step(1);
      // The list is reused, so the last frame's objects are cleared before it is filled again.
      objects.clear();
      battle->getAllObject(objects);
      for (CFSObject* o : objects) seen.insert(typeid(*o).name());
    }
    return seen;
  }
  // The kinds of drop the level's "expsDrop" texts can give.
  static std::set<std::string> dropKinds(const std::string& path) {
    std::set<std::string> kinds;
    const CTGameCopy* level = CTCopyManager::instance()->findGameCopy(path);
    // An unknown path gives an empty set, which the caller reports as missing kinds.
    if (!level) return kinds;
    for (const auto& plan : level->m_objectPlans) {
      for (const auto& entry : plan.second) {
        ExpItemMap drops;
        _expressions(entry.second->m_expsDrop.c_str(), drops);
        for (const auto& drop : drops) {
          // The third argument of an outer drop is itself an expression text, so an entry with
          // fewer than three is skipped.
          if (drop.first != "drop" || drop.second.size() < 3) continue;
          ExpItemMap made;
          _expressions(drop.second[2].c_str(), made);
          for (const auto& kind : made) {
            if (kind.first != "drop" || kind.second.empty()) continue;
            // The first argument of the inner drop is the id to create. An id for which create
            // returns null adds no kind.
            if (CFSDrop* d = CFSDrop::create(unsigned(std::stoi(kind.second[0])))) kinds.insert(typeid(*d).name());
          }
        }
      }
    }
    return kinds;
  }

};

}  // namespace

TEST_F(BarrierLevels, TheTwoLevelsBringInEveryBarrierKind) {
  std::set<std::string> seen = kindsSeen("1", 4000);
  const std::set<std::string> second = kindsSeen("2", 4000);
  // The two sets are merged, so a barrier kind needs to appear in just one of the levels.
  seen.insert(second.begin(), second.end());
  for (const std::string& kind :
       {name(typeid(CWarnMeteo)), name(typeid(CFSMeteo)), name(typeid(CFSNeedle)), name(typeid(CFSEmitter)),
        name(typeid(CFSPinboard)), name(typeid(CFSSoil)), name(typeid(CFSLaserRod)), name(typeid(CFSLaserNet)),
        name(typeid(CFSLaserGun))}) {
    EXPECT_EQ(seen.count(kind), 1u) << kind;
  }
}

TEST_F(BarrierLevels, TheirEnemiesCanLeaveEveryKindOfDrop) {
  for (const char* path : {"xml/copy/copy1.xml", "xml/copy/copy2.xml"}) {
    SCOPED_TRACE(path);
    // Nothing is merged here: each level must offer all five kinds by itself.
    const std::set<std::string> kinds = dropKinds(path);
    for (const std::string& kind : {name(typeid(CFSDropHP)), name(typeid(CFSDropEN)), name(typeid(CFSDropPE)),
                                    name(typeid(CFSDropGold)), name(typeid(CFSDropItem))}) {
      EXPECT_EQ(kinds.count(kind), 1u) << kind;
    }
  }
}
