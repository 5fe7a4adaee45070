// Bullets of the content pack in a real battle: from level 10 each dragon
// kind's power-up holds one lasting shot (the fire jet, the thunder beam, the
// ice fan or the dark breath) that the battle can make, below it none; the
// fireball figure loads in the background and its frame events reach its bullet.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <typeinfo>

#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/app/LevelPlay.h"
#include "game/battle/objects/CFSBulletArmature.h"
#include "game/battle/objects/CFSBulletLaser.h"
#include "game/battle/objects/CFSBulletStrafe.h"
#include "game/battle/objects/CFSTorch.h"
#include "game/battle/scene/CFightScene.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/BulletTable.h"
#include "game/data/Expressions.h"
#include "game/data/HeroTable.h"
#include "game/data/ScreenInfo.h"
#include "game/data/Singleton.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

class PackBullets : public BattleFixture {
 protected:
  PackBullets() : BattleFixture(Content::Pack) {
    prepareLevelPlay(0);
    world.run(CFightScene::scene());
    battle = CFightScene::instance();
  }
  // The lasting shots the row's power-up list makes, by class name.
  std::vector<std::string> lastingShots(const CTHeroInit& row) {
    std::vector<std::string> made;
    ExpItemMap entries;
    _expressions(row.m_expsBulletPEList.c_str(), entries);
    for (const auto& entry : entries) {
      if (entry.second.size() < 2) continue;
      CFSObject* shot = CFightScene::createToOne(battle->getHero(), entry.second[1], true);
      if (!shot) {
        made.push_back("unmade: " + entry.second[1]);
        continue;
      }
      engine::RefPtr<CFSObject> held(shot);
      const std::type_info& kind = typeid(*shot);
      if (kind == typeid(CFSTorch) || kind == typeid(CFSBulletLaser) || kind == typeid(CFSBulletStrafe) ||
          kind == typeid(CFSBulletArmature))
        made.push_back(kind.name());
    }
    return made;
  }

  CFightScene* battle = nullptr;  // the real battle, in place of the fixture's double
};

TEST_F(PackBullets, FromLevelTenEachDragonHoldsItsOwnLastingShot) {
  ASSERT_NE(battle, nullptr);
  ASSERT_NE(battle->getHero(), nullptr);
  const struct {
    unsigned hero;
    const std::type_info& shot;
  } dragons[] = {{1, typeid(CFSTorch)}, {2, typeid(CFSBulletLaser)}, {3, typeid(CFSBulletStrafe)},
                 {4, typeid(CFSBulletArmature)}};
  for (const auto& d : dragons) {
    for (int level : {1, 9, 10, 17, 25}) {
      SCOPED_TRACE("dragon " + std::to_string(d.hero) + " level " + std::to_string(level));
      const CTHeroInit* row = CTHeroManager::instance()->findHeroInit(d.hero, level);
      ASSERT_NE(row, nullptr);
      const std::vector<std::string> shots = lastingShots(*row);
      if (level < 10) {
        EXPECT_TRUE(shots.empty()) << shots.front();
      } else {
        EXPECT_EQ(shots, std::vector<std::string>{d.shot.name()});
      }
    }
  }
}

// Every beam the pack's tables can fire grows across the field within a
// second (a beam that never grows shows nothing and hurts nothing), and a
// torch's flame picture is as long as the box that hurts.
TEST_F(PackBullets, EveryBeamOfThePackGrowsAcrossTheField) {
  const float field = battle->getContentSize().width;
  ASSERT_GT(field, 0.f);
  std::vector<std::pair<bool, int>> beams;  // (a laser, its record)
  for (const auto& laser : CTBulletManager::instance()->m_laserMap) beams.emplace_back(true, laser.first);
  for (const auto& torch : CTBulletManager::instance()->m_torchMap) beams.emplace_back(false, torch.first);
  ASSERT_GE(beams.size(), 4u);
  // The level's opening dialogue pauses the battle: play on without it.
  world.step();
  battle->resumeTo(true);
  for (const auto& [laser, tid] : beams) {
    SCOPED_TRACE((laser ? "laser " : "torch ") + std::to_string(tid));
    engine::RefPtr<CFSBaseBullet> beam(laser ? static_cast<CFSBaseBullet*>(CFSBulletLaser::create(tid))
                                             : static_cast<CFSBaseBullet*>(CFSTorch::create(tid)));
    ASSERT_NE(beam.get(), nullptr);
    beam->setPosition(0.f, 460.f);  // along the top, clear of the dragon
    battle->addChild(beam.get());
    world.stepSeconds(1.f);
    if (laser) {
      EXPECT_FLOAT_EQ(static_cast<CFSBulletLaser*>(beam.get())->getLength(), field);
    } else {
      auto* torch = static_cast<CFSTorch*>(beam.get());
      EXPECT_FLOAT_EQ(torch->getLength(), field);
      ASSERT_NE(torch->getClip(), nullptr);
      ASSERT_FALSE(torch->getClip()->getChildren().empty());
      EXPECT_GE(torch->getClip()->getChildren().front()->getContentSize().width, field);
    }
    beam->removeFromParent();
  }
}

TEST_F(PackBullets, TheFireballFigureLoadsAndItsFrameEventsSwitchTheBoxes) {
  // The pack's fireball with a second box list to switch away from.
  auto record = std::make_unique<CTBulletArmature>();
  record->TID = 90;
  record->m_ExportJsonPath = "skeleton/bullet/fireball.ExportJson";
  record->m_ArmatureName = "fireball";
  record->m_Hurt = 5;
  record->m_CollidesExps = "obb(0,0,60,40),obb(0,0,10,10,\"key(hold)\")";
  CTBulletManager::instance()->m_armatureMap.insert(std::move(record));
  CFSBulletArmature* bullet = CFSBulletArmature::create(90);
  ASSERT_NE(bullet, nullptr);
  bullet->setPosition(400.f, 240.f);
  battle->addChild(bullet);
  // The figure loads on a worker thread: headless frames take no time, so the
  // wait is bounded by the clock, not by a count of frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!bullet->getArmature() && std::chrono::steady_clock::now() < deadline) {
    world.step(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_NE(bullet->getArmature(), nullptr) << "the figure never loaded";
  engine::ArmatureAnimation* animation = bullet->getArmature()->getAnimation();
  EXPECT_EQ(animation->getCurrentMovementID(), "attack01");
  EXPECT_TRUE(animation->isPlaying());
  // Its events name "atk0" at frames 0 and 15: switched away, the next one brings the list back.
  ASSERT_TRUE(bullet->setOBBList("hold", true));
  EXPECT_FLOAT_EQ(bullet->getCollide(0)->getSize().width, 10.f);
  int frames = 0;
  for (; bullet->getCurOBBName() != "atk0" && frames < 200; ++frames) world.step(1);
  EXPECT_EQ(bullet->getCurOBBName(), "atk0");
  EXPECT_FLOAT_EQ(bullet->getCollide(0)->getSize().width, 60.f);
  EXPECT_GT(frames, 0);
}

}  // namespace
