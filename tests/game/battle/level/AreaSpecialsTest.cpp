// The area specials in a battle: each grows by its step every frame with its
// box; the battle hurts the enemies a special touches once per its lifetime
// plus 0.1 s; the armour turns enemy bullets into coins (a beam by its length)
// and the awake wave wipes them.

#include <cmath>
#include <functional>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBaseGold.h"
#include "game/battle/objects/CFSBulletCommon.h"
#include "game/battle/objects/CFSBulletLaser.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/objects/CCollideOBB.h"
#include "game/battle/skills/AreaSpecials.h"
#include "game/data/GoldTable.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

// Drives five kinds of area special through a headless battle and checks their growth, the damage
// they do and what becomes of the enemy bullets they touch. The set-up writes the tables and
// pictures before it enters the battle, since the objects are built from them. The helpers create
// an object, place it and add it to the battle, and world.step then moves the frames on.
// enemyBullet takes its creator from m_shooter, so a test sets that first.
class AreaSpecials : public LevelBattleFixture {
 protected:
  void SetUp() override {
    // The level's batch is one long delay, so the enemies and bullets here are those a test adds.
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(100)end()</BatchLinked>");
    writeTable("enemy.xml",
               "<invincible_duration>0</invincible_duration><enemy><TID>1</TID><HP>100000</HP><Score>5</Score>"
               "<CollidesExps>obb(0,0,40,40)</CollidesExps></enemy>");
    // At a speed of 0.001 a common bullet stays practically where it is put, which keeps its
    // distance from a special known.
    writeTable("bullet.xml", commonRecord(1, 0.001f, 180.f, 5) +
                                 "<laser><TID>1</TID><Atgle>180</Atgle><Speed>4000</Speed>"
                                 "<CollidesExps>obb(0,0,800,20)</CollidesExps></laser>");
    writeTable("gold.xml", "<gold><TID>1</TID><Value>1</Value><CollidesExps>obb(0,0,10,10)</CollidesExps></gold>");
    ASSERT_TRUE(CTGoldManager::instance()->loadXml("xml/gold.xml"));
    // The pictures are 40 by 40, the size behind the box widths expected below: 40 times a scale.
    for (const char* picture : {"corselet.jpg", "corselet1.jpg", "wave.jpg", "flash.png"}) {
      ASSERT_TRUE(engine::Image::filled(40, 40, 255, 255, 255, 255).savePng(world.writeContent(picture, "")));
    }
    hero = StandInHero::make();
    // Damage is compared exactly with hits times hurt, and a critical hit would upset that sum, so
    // the rate is set below zero.
    hero->m_record.m_critRate = -1.f;
    enter(hero);
    // Without its per-frame update the hero stays parked in the corner, away from the specials
    // near (400, 240).
    hero->unscheduleUpdate();
    hero->setPosition(60.f, 60.f);
  }
  template <class T>
  T* place(T* special, const Vec2& p = Vec2(400.f, 240.f)) {
    special->setPosition(p);
    battle->addChild(special);
    return special;
  }
  CFSEnemy* enemyAt(const Vec2& p) {
    CFSEnemy* enemy = CFSEnemy::create(1);
    enemy->setPosition(p);
    battle->addChild(enemy);
    return enemy;
  }
  CFSObject* enemyBullet(const std::string& exps, const Vec2& p) {
    CFSObject* bullet = CFightScene::createToOne(m_shooter, exps, false);
    bullet->setPositionOut(p);
    battle->addChild(bullet);
    return bullet;
  }
  StandInHero* hero = nullptr;
  CFSObject* m_shooter = nullptr;
};

TEST_F(AreaSpecials, EachKindGrowsByItsStepEveryFrameWithItsBox) {
  const struct {
    const char* name;
    std::function<fs_special*()> make;
    float hurt, life, growth;
  } cases[] = {
      {"plain", [] { return fs_special::create(); }, 100.f, 0.8f, 0.2f},
      {"armour", [] { return aoe_Armour::create(); }, 100.f, 0.8f, 0.2f},
      {"thunder blast", [] { return aoe_ThunderExplore::create(); }, 1000.f, 0.96f, 0.18f},
      {"energy blast", [] { return aoe_qigong::create("wave.jpg"); }, 100.f, 0.1f, 0.2f},
      {"awake wave", [] { return aoe_Awake::create("wave.jpg"); }, 1000.f, 0.96f, 0.2f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs_special* special = place(c.make());
    EXPECT_FLOAT_EQ(special->getHurt(), c.hurt);
    EXPECT_FLOAT_EQ(special->getLife(), c.life);
    ASSERT_NE(special->getSprite(), nullptr);
    world.step(5);
    // Growth starts from 0.1: the plain special reaches 0.1 + 5 x 0.2 = 1.1, and its box, a step
    // behind, is 40 x 0.9 = 36 wide. The thunder blast reaches 1.0 with a box of 32.8.
    const float scale = 0.1f + 5.f * c.growth;
    EXPECT_NEAR(special->getGrowScale(), scale, 1e-4f);
    EXPECT_NEAR(special->getSprite()->getScale(), scale, 1e-4f);
    ASSERT_NE(special->getCollide(0), nullptr);
    // The box is placed with the objects, before the frame's growth: one step behind.
    EXPECT_NEAR(special->getCollide(0)->getSize().width, 40.f * (scale - c.growth), 1e-3f);
    special->removeFromParentAndCleanup(true);
  }
}

TEST_F(AreaSpecials, AnEnemyIsHitOncePerLifetimeAndATenthOfASecond) {
  struct Case {
    const char* name;
    bool awake;
    int frames;
    int hits;
  };
  // The awake wave lives 0.96 s but keeps an enemy out of reach 1.06 s: one hit.
  // The energy blast's 0.1 s makes it 0.2 s: a hit every eighth frame.
  for (const Case& c : {Case{"awake wave", true, 38, 1}, Case{"energy blast", false, 40, 5}}) {
    SCOPED_TRACE(c.name);
    // A new enemy for each case brings no waiting time from the previous special, and its 100000
    // HP outlast the 1000 or 500 points taken.
    CFSEnemy* enemy = enemyAt(Vec2(400.f, 240.f));
    world.step(1);
    fs_special* special = c.awake ? static_cast<fs_special*>(aoe_Awake::create("wave.jpg"))
                                  : static_cast<fs_special*>(aoe_qigong::create("wave.jpg"));
    place(special);
    const int before = enemy->getCurHP();
    const int pending = battle->getPendingScore();
    // At 0.025 s a frame, 38 frames are 0.95 s, within the wave's 1.06 s, while 40 frames hold 40
    // / 8 = 5 hits of the blast.
    world.step(c.frames);
    EXPECT_EQ(before - enemy->getCurHP(), c.hits * int(special->getHurt()));
    EXPECT_EQ(battle->getPendingScore(), pending);  // alive: no score
    special->removeFromParentAndCleanup(true);
    enemy->removeFromParentAndCleanup(true);
  }
}

TEST_F(AreaSpecials, TheArmourTurnsEnemyBulletsIntoCoinsABeamByItsLength) {
  CFSEnemy* shooter = enemyAt(Vec2(700.f, 400.f));
  m_shooter = shooter;
  world.step(1);
  CFSObject* shot = enemyBullet("bullet_common(1,0,0)", Vec2(400.f, 240.f));
  auto* laser = dynamic_cast<CFSBulletLaser*>(enemyBullet("bullet_laser(1,0,0)", Vec2(420.f, 250.f)));
  ASSERT_NE(laser, nullptr);
  CFSObject* far = enemyBullet("bullet_common(1,0,0)", Vec2(100.f, 420.f));
  // The references keep the bullets alive after the battle drops them, so that getParent can still
  // be asked.
  engine::RefPtr<CFSObject> heldShot(shot), heldLaser(laser), heldFar(far);
  world.step(3);
  // The length is read before the armour arrives to take the beam. The division is cut to whole
  // coins: a beam of 100 would give 2, and the common bullet adds 1.
  const int beamCoins = int(laser->getCurLenth() / 40.f);
  ASSERT_GT(beamCoins, 1);
  place(aoe_Armour::create(), Vec2(400.f, 245.f));
  // Six frames bring the armour to a scale of 1.3, about 52 points across, so the far bullet 300
  // points to the left stays untouched.
  world.step(6);
  EXPECT_EQ(shot->getParent(), nullptr);
  EXPECT_EQ(laser->getParent(), nullptr);
  EXPECT_NE(far->getParent(), nullptr);  // out of its reach
  const std::vector<CFSBaseGold*> coins = all<CFSBaseGold>();
  EXPECT_EQ(int(coins.size()), 1 + beamCoins);
  for (const CFSBaseGold* coin : coins) EXPECT_FALSE(coin->isEntered());
}

// The near bullet lies 10 points from the wave's centre, inside the 26 it reaches on each side
// after six frames. The empty coin list is what tells this wipe from the armour's exchange.
TEST_F(AreaSpecials, TheAwakeWaveWipesTheEnemyBulletsItTouches) {
  m_shooter = enemyAt(Vec2(700.f, 400.f));
  world.step(1);
  CFSObject* near = enemyBullet("bullet_common(1,0,0)", Vec2(410.f, 240.f));
  CFSObject* far = enemyBullet("bullet_common(1,0,0)", Vec2(100.f, 420.f));
  engine::RefPtr<CFSObject> heldNear(near), heldFar(far);
  place(aoe_Awake::create("wave.jpg"));
  world.step(6);
  EXPECT_EQ(near->getParent(), nullptr);
  EXPECT_NE(far->getParent(), nullptr);
  EXPECT_TRUE(all<CFSBaseGold>().empty());
}

}  // namespace
