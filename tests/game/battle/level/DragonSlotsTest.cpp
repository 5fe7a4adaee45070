// The dragons' power-up rows in the content pack: from level 10 each dragon
// kind holds one lasting shot (the fire jet, the thunder beam, the ice fan or
// the dark breath) that the battle can make; below it none.

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/app/LevelPlay.h"
#include "game/battle/objects/CFSBulletArmature.h"
#include "game/battle/objects/CFSBulletLaser.h"
#include "game/battle/objects/CFSBulletStrafe.h"
#include "game/battle/objects/CFSTorch.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/Expressions.h"
#include "game/data/HeroTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/world/HeadlessWorld.h"

namespace {

// Plays the first level of the built content pack without a window and checks which lasting shots
// the hero rows give. The fixture sets the screen, loads the pack and prepares the level before it
// runs the fight scene, and the test then borrows that battle's hero to make shots. Each row's
// list is turned into class names, so one comparison covers both which shots are made and how
// many.
class DragonSlots : public ::testing::Test {
 protected:
  DragonSlots() : world(builtContentDir()) {
    setScreenInfo(SScreenInfo{800.f, 480.f, 800.f, 480.f});
    loadContentPack();
    prepareLevelPlay(0);
    world.run(CFightScene::scene());
    battle = CFightScene::instance();
  }
  ~DragonSlots() override {
    // The director ends first, while the frames, textures, kinds and tables its scene was built
    // from still exist. The rest is state shared by the whole process, which would otherwise reach
    // the next test.
    world.director()->end();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    resetFightKinds();
    resetSingletons();
  }
  // The lasting shots the row's power-up list makes, by class name.
  std::vector<std::string> lastingShots(const CTHeroInit& row) {
    std::vector<std::string> made;
    ExpItemMap entries;
    _expressions(row.m_expsBulletPEList.c_str(), entries);
    for (const auto& entry : entries) {
      // The shot's expression is the second argument, so a shorter entry has nothing to make.
      if (entry.second.size() < 2) continue;
      CFSObject* shot = CFightScene::createToOne(battle->getHero(), entry.second[1], true);
      if (!shot) {
        // An expression that makes nothing is listed too, so it fails the comparison at any level
        // and shows its text.
        made.push_back("unmade: " + entry.second[1]);
        continue;
      }
      engine::RefPtr<CFSObject> held(shot);
      const std::type_info& kind = typeid(*shot);
      // typeid compares the exact class, so a shot of a class derived from one of these four is
      // not counted.
      if (kind == typeid(CFSTorch) || kind == typeid(CFSBulletLaser) || kind == typeid(CFSBulletStrafe) ||
          kind == typeid(CFSBulletArmature))
        made.push_back(kind.name());
    }
    return made;
  }

  testing_support::HeadlessWorld world;
  CFightScene* battle = nullptr;
};

TEST_F(DragonSlots, FromLevelTenEachDragonHoldsItsOwnLastingShot) {
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->getHero(), nullptr);
  const struct {
    unsigned hero;
    const std::type_info& shot;
  } dragons[] = {{1, typeid(CFSTorch)}, {2, typeid(CFSBulletLaser)}, {3, typeid(CFSBulletStrafe)},
                 {4, typeid(CFSBulletArmature)}};
  for (const auto& d : dragons) {
    // Levels 9 and 10 lie on either side of the change.
    for (int level : {1, 9, 10, 17, 25}) {
      SCOPED_TRACE("dragon " + std::to_string(d.hero) + " level " + std::to_string(level));
      const CTHeroInit* row = CTHeroManager::instance()->findHeroInit(d.hero, level);
      ASSERT_NE(row, nullptr);
      const std::vector<std::string> shots = lastingShots(*row);
      if (level < 10) {
        // The message is only evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(shots.empty()) << shots.front();
      } else {
        // The whole list is compared: a second lasting shot, even of the same kind, fails as well
        // as a wrong one.
        EXPECT_EQ(shots, std::vector<std::string>{d.shot.name()});
      }
    }
  }
}

}  // namespace
