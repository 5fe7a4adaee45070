// What a dragon bullet's hit leaves on an enemy that lives on: ice freezes it
// until the thaw, thunder strikes it with a bolt and a flash, dark gives the
// dragon energy with an orb, a homing bullet bursts; and the battle's
// particle pool and particle definition cache.

#include <cmath>
#include <filesystem>

#include "engine/actions/Actions.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBulletCommon.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/Effect_Energy.h"
#include "game/battle/objects/HitStatuses.h"
#include "game/battle/objects/SkillProjectiles.h"
#include "game/data/HeroTable.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

// A common bullet record of the element, hurting 10.
std::string elementBullet(int tid, int element) {
  return "<common><TID>" + std::to_string(tid) + "</TID><Hurt>10</Hurt><Speed>0.001</Speed><Effect>" +
         std::to_string(element) + "</Effect><CollidesExps>obb(0,0,10,10)</CollidesExps></common>";
}

const char kParticle[] =
    "<plist><dict><key>maxParticles</key><integer>4</integer><key>duration</key><real>0.1</real>"
    "<key>particleLifespan</key><real>0.1</real><key>speed</key><real>10</real>"
    "<key>textureFileName</key><string>dot.png</string></dict></plist>";

class HitEffects : public LevelBattleFixture {
 protected:
  void SetUp() override {
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(100)end()</BatchLinked>");
    writeTable("enemy.xml",
               "<invincible_duration>0</invincible_duration>"
               "<enemy><TID>1</TID><HP>1000</HP><Type>0</Type><CollidesExps>obb(0,0,40,40)</CollidesExps></enemy>"
               "<enemy><TID>2</TID><HP>1000</HP><Type>4</Type><CollidesExps>obb(0,0,40,40)</CollidesExps></enemy>");
    writeTable("bullet.xml", elementBullet(1, 1) + elementBullet(2, 2) + elementBullet(3, 4) + elementBullet(4, 0));
    writeTable("hero.xml",
               "<freezeBoss>0</freezeBoss><freezeTime>0.5</freezeTime><thunderDemage>77</thunderDemage>"
               "<darkGetEN>6</darkGetEN>");
    CTHeroManager::instance()->loadXml("xml/hero.xml");
    for (const char* picture : {"ice/ice1.png", "flash.png", "laser.png", "bodybomb/0.png", "dot.png"}) {
      ASSERT_TRUE(engine::Image::filled(8, 8, 255, 255, 255, 255).savePng(world.writeContent(picture, "")));
    }
    world.writeContent("spark.plist", kParticle);
    hero = StandInHero::make();
    hero->m_record.m_effectRate = 1.f;  // every hit leaves its status
    hero->m_record.m_critRate = -1.f;
    enter(hero);
    hero->unscheduleUpdate();
    hero->setPosition(100.f, 100.f);
  }
  CFSEnemy* enemyAt(const Vec2& p, unsigned tid = 1) {
    CFSEnemy* enemy = CFSEnemy::create(tid);
    enemy->setPosition(p);
    battle->addChild(enemy);
    world.step(1);  // its boxes placed
    return enemy;
  }
  // One dragon bullet of the record on the enemy's centre, and the frame that hits.
  void shoot(CFSEnemy* enemy, int tid) {
    CFSObject* bullet = CFightScene::createToOne(hero, "bullet_common(" + std::to_string(tid) + ",0,0)", false);
    bullet->setPositionOut(enemy->getCenterPosition());
    battle->addChild(bullet);
    world.step(1);
  }
  template <class T>
  int childrenOf(const engine::Node* node) const {
    int n = 0;
    for (const engine::Node* child : node->getChildren()) n += dynamic_cast<const T*>(child) != nullptr;
    return n;
  }
  StandInHero* hero = nullptr;
};

TEST_F(HitEffects, IceFreezesTheEnemyUntilTheThawAndASecondIceWaits) {
  CFSEnemy* enemy = enemyAt(Vec2(500.f, 240.f));
  enemy->runAction(engine::MoveBy::create(10.f, Vec2(-1000.f, 0.f)));
  shoot(enemy, 1);
  ASSERT_TRUE(enemy->isFreeze());
  EXPECT_EQ(childrenOf<IceAtt>(enemy), 1);
  const Vec2 held = enemy->getPosition();
  shoot(enemy, 1);  // frozen already: no second block
  EXPECT_EQ(childrenOf<IceAtt>(enemy), 1);
  world.step(8);
  EXPECT_EQ(enemy->getPosition(), held);  // its actions halt
  world.step(12);  // past the 0.5 s freeze
  EXPECT_FALSE(enemy->isFreeze());
  EXPECT_EQ(childrenOf<IceAtt>(enemy), 0);
  world.step(2);
  EXPECT_LT(enemy->getPosition().x, held.x);  // and go on after the thaw
}

TEST_F(HitEffects, BossesFreezeByTheirOwnChance) {
  // "freezeBoss" is 0: a boss type never freezes, another enemy always does.
  const struct {
    unsigned tid;
    bool frozen;
  } cases[] = {{1, true}, {2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tid);
    CFSEnemy* enemy = enemyAt(Vec2(500.f, 240.f), c.tid);
    shoot(enemy, 1);
    EXPECT_EQ(enemy->isFreeze(), c.frozen);
    enemy->removeFromParentAndCleanup(true);
  }
}

TEST_F(HitEffects, ThunderStrikesWithABoltFromTheTopAndAFlashOfTheDragons) {
  CFSEnemy* enemy = enemyAt(Vec2(500.f, 400.f));
  shoot(enemy, 3);
  ASSERT_TRUE(enemy->isThunder());
  const std::vector<CFSThunder*> bolts = all<CFSThunder>();
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_FLOAT_EQ(bolts[0]->getPositionY(), 520.f);
  EXPECT_NEAR(bolts[0]->getLength(), 520.f - enemy->getCenterPosition().y, 0.01f);
  const std::vector<ThunderFlash*> flashes = all<ThunderFlash>();
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_EQ(flashes[0]->getCreatorID(), hero->getObjectId());
  EXPECT_FLOAT_EQ(flashes[0]->getHurt(), 77.f);
  shoot(enemy, 3);  // stunned already
  EXPECT_EQ(childrenOf<ThunderAtt>(enemy), 1);
  world.step(20);
  EXPECT_FALSE(enemy->isThunder());
  EXPECT_TRUE(all<CFSThunder>().empty());
  // Above the bolt's start the bolt has no length.
  CFSEnemy* high = enemyAt(Vec2(300.f, 600.f));
  battle->_BulletEffect(CFightScene::createToOne(hero, "bullet_common(3,0,0)", false), high);
  ASSERT_EQ(all<CFSThunder>().size(), 1u);
  EXPECT_FLOAT_EQ(all<CFSThunder>()[0]->getLength(), 0.f);
}

TEST_F(HitEffects, DarkGivesEnergyWithAnOrbUnlessTheEnergyIsFull) {
  CFSEnemy* enemy = enemyAt(Vec2(500.f, 240.f));
  const struct {
    float energy;
    float after;
    int orbs;
  } cases[] = {{50.f, 56.f, 1}, {100.f, 100.f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.energy);
    hero->m_en = c.energy;
    const int before = childrenOf<Effect_Energy>(battle->getFightUI());
    shoot(enemy, 2);
    EXPECT_FLOAT_EQ(hero->m_en, c.after);
    EXPECT_EQ(childrenOf<Effect_Energy>(battle->getFightUI()) - before, c.orbs);
  }
  // The orb flies to the energy bar and leaves.
  world.step(80);
  EXPECT_EQ(childrenOf<Effect_Energy>(battle->getFightUI()), 0);
}

TEST_F(HitEffects, AnElementlessHitLeavesNothing) {
  CFSEnemy* enemy = enemyAt(Vec2(500.f, 240.f));
  shoot(enemy, 4);
  EXPECT_EQ(enemy->getCurHP(), 990);
  EXPECT_FALSE(enemy->isFreeze() || enemy->isThunder());
  EXPECT_EQ(childrenOf<AttackAtt>(enemy), 0);
}

TEST_F(HitEffects, TheParticlePoolHoldsSixPerFileAndReusesFinishedOnes) {
  std::vector<engine::ParticleSystem*> shown;
  for (int i = 0; i < 6; ++i) shown.push_back(battle->_setParticle(battle, "spark.plist", Vec2(float(i), 0.f), 5));
  for (engine::ParticleSystem* s : shown) ASSERT_NE(s, nullptr);
  EXPECT_EQ(battle->_setParticle(battle, "spark.plist", Vec2(), 5), nullptr);  // all six busy
  EXPECT_EQ(battle->_setParticle(hero, "spark.plist", Vec2(), 5), nullptr);      // only on the battle itself
  EXPECT_EQ(battle->_setParticle(battle, "missing.plist", Vec2(), 5), nullptr);
  world.step(20);  // every one has finished, and stays in the battle
  engine::ParticleSystem* again = battle->_setParticle(battle, "spark.plist", Vec2(70.f, 80.f), 9);
  EXPECT_EQ(again, shown[0]);
  EXPECT_EQ(again->getPosition(), Vec2(70.f, 80.f));
  EXPECT_EQ(again->getLocalZOrder(), 9);
  EXPECT_TRUE(again->isActive());
  EXPECT_EQ(again->getParent(), battle);
}

TEST_F(HitEffects, ParticleDefinitionsAreReadOnceAndTheirPicturesFoundBesideThem) {
  ASSERT_TRUE(engine::Image::filled(8, 8, 255, 0, 0, 255).savePng(world.writeContent("fx/dot.png", "")));
  const std::string file = world.writeContent("fx/burst.plist", kParticle);
  engine::RefPtr<engine::ParticleSystem> first(battle->createParticleFromBuff("fx/burst.plist"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->getTexture(), nullptr);  // "dot.png" under fx/
  std::filesystem::remove(file);
  // Built from memory: the file is no longer read.
  engine::RefPtr<engine::ParticleSystem> second(battle->createParticleFromBuff("fx/burst.plist"));
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(battle->createParticleFromBuff("fx/none.plist"), nullptr);
}

}  // namespace
