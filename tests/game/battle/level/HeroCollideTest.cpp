// The dragon's contacts: hurt through its weak box by enemies, barriers and
// enemy bullets, energy through its other boxes, awake hits and the armour.

#include <cmath>

#include <climits>

#include "engine/render/Image.h"
#include "game/battle/objects/CFSBulletCommon.h"
#include "game/battle/objects/CFSEnemy.h"
#include "game/battle/skills/AreaSpecials.h"
#include "game/battle/scene/FightKinds.h"
#include "game/data/HeroTable.h"
#include "game/data/ItemTable.h"
#include "game/profile/Item.h"
#include "game/profile/User.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

// The kind's maker is a plain function with no fixture to write to, so the ids it is asked for are
// kept here; SetUp() empties the list for each test.
std::vector<int> g_counterShots;

// Stands in for the maker of counter-shots: it notes the request, then returns a real bullet of
// record 2 so that the battle has an object to work with.
CFSObject* makeTracking(int id) {
  g_counterShots.push_back(id);
  return CFSBulletCommon::create(2);
}

// A barrier with a box of its own and a contact damage.
class StandInBarrier : public CFSObject {
 public:
  // The 30 x 30 box is centred on the barrier's position, so placing the barrier on a point of the
  // dragon touches the box there. The energy defaults to 4, unlike the enemy's 3 and bullet 3's 5.
  static StandInBarrier* make(float hurt, float absorbEN = 4.f) {
    auto* b = engine::create<StandInBarrier>();
    b->m_hurt = hurt;
    b->m_absorbEN = absorbEN;
    b->addCollide("obb(0,0,30,30)", "idle", 0, false, Vec2(0.5f, 0.5f));
    return b;
  }
  bool isBarrier() const override { return true; }
};

// Tests place one object on the weak box or on the absorbing box, step a frame and read health and
// energy. The two points lie 60 apart: a 30 wide box on the absorbing one covers 45 to 75 from the
// dragon's centre and so stays clear of the weak box.
class HeroCollide : public LevelBattleFixture {
 protected:
  void SetUp() override {
    g_counterShots.clear();
    writeLevel(0, "<BatchSpeed>0</BatchSpeed><BatchLinked>delayTime(100)end()</BatchLinked>");
    writeTable("enemy.xml",
               "<invincible_duration>0.5</invincible_duration><enemy><TID>1</TID><HP>100</HP>"
               "<CollideHurt>12</CollideHurt><AbsorbEN>3</AbsorbEN><Score>40</Score>"
               "<CollidesExps>obb(0,0,30,30)</CollidesExps></enemy>");
    // The tiny speed keeps the bullets practically where a test puts them. Record 1 is the hurting
    // bullet, 2 the counter-shot and 3 the one that also gives energy.
    writeTable("bullet.xml", commonRecord(1, 0.001f, 180.f, 9) + commonRecord(2, 0.001f, 0.f, 1) +
                                 "<common><TID>3</TID><Hurt>9</Hurt><AbsorbEN>5</AbsorbEN><Speed>0.001</Speed>"
                                 "<CollidesExps>obb(0,0,10,10)</CollidesExps></common>");
    // Two separate clocks: 1 s of invincibility after a hurt, and 0.5 s between two gains of
    // energy from a body that keeps touching.
    writeTable("hero.xml", "<invincible_duration>1</invincible_duration><absorb_duration_en>0.5</absorb_duration_en>");
    writeTable("item.xml", "<item><TID>4</TID><Name>Armour</Name></item>");
    CTHeroManager::instance()->loadXml("xml/hero.xml");
    CTItemManager::instance()->loadXml("xml/item.xml");
    registerFightKind("bullet_tracking", makeTracking, FightKindForm::Bullet);
    hero = StandInHero::make();
    hero->m_record.m_awakeAttack = 30.f;
    hero->m_record.m_critRate = -1.f;  // no critical rolls
    // The profile holds the armour record, empty.
    CUser::instance()->addItem(4, 1);
    // One armour is added and spent again, so its record exists with a count of 0 and hits reach
    // the health until a test adds another.
    CUser::instance()->useItem(4, 1);
    enter(hero);
    hero->unscheduleUpdate();  // hold it still: no bob, no firing
  }
  // Where the dragon's weak box and its absorbing box are.
  Vec2 weak() const { return hero->getPosition(); }
  Vec2 absorbing() const { return hero->getPosition() + Vec2(60.f, 0.f); }
  CFSEnemy* enemyAt(const Vec2& p) {
    CFSEnemy* enemy = CFSEnemy::create(1);
    enemy->setPosition(p);
    battle->addChild(enemy);
    return enemy;
  }
  // The creator decides whose bullet it is, so tests pass an enemy to make it hostile. The first
  // number of the expression is the bullet's record.
  CFSBulletCommon* enemyBulletAt(const Vec2& p, CFSObject* creator, int tid = 1) {
    auto* bullet = dynamic_cast<CFSBulletCommon*>(
        CFightScene::createToOne(creator, "bullet_common(" + std::to_string(tid) + ",0,0)", false));
    bullet->setPositionOut(p);
    battle->addChild(bullet);
    return bullet;
  }
  StandInHero* hero = nullptr;
};

TEST_F(HeroCollide, EnemyOnTheWeakBoxHurtsOncePerInvincibility) {
  enemyAt(weak());
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 88);
  EXPECT_TRUE(hero->isInvincible());
  world.stepSeconds(0.9f);
  EXPECT_EQ(hero->getCurHP(), 88);
  // 1.1 s have now passed since the hit, beyond the 1 s of invincibility, and the enemy still
  // touches: 88 - 12 = 76.
  world.stepSeconds(0.2f);
  EXPECT_EQ(hero->getCurHP(), 76);
}

TEST_F(HeroCollide, EnemyOnAnAbsorbingBoxGivesEnergyOncePerCooldown) {
  enemyAt(absorbing());
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 100);
  EXPECT_FLOAT_EQ(hero->m_en, 3.f);
  EXPECT_TRUE(hero->isEnUp());
  world.stepSeconds(0.4f);
  EXPECT_FLOAT_EQ(hero->m_en, 3.f);
  // 0.4 s was within the 0.5 s cooldown; 0.6 s is past it, so the lasting contact gives a second
  // 3.
  world.stepSeconds(0.2f);
  EXPECT_FLOAT_EQ(hero->m_en, 6.f);
  EXPECT_TRUE(g_counterShots.empty());  // enemies bring no counter-shot
}

TEST_F(HeroCollide, EnemyBulletsHurtAndVanishEvenWhileTheDragonIsInvincible) {
  // The shooter stands far from the dragon, so only its bullets make contact.
  CFSEnemy* shooter = enemyAt(Vec2(700.f, 400.f));
  CFSBulletCommon* first = enemyBulletAt(weak(), shooter);
  // The hit takes the bullet out of the battle, which may drop its last reference; holding one
  // keeps the pointer valid for the getParent() check.
  engine::RefPtr heldFirst(first);
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 91);
  EXPECT_EQ(first->getParent(), nullptr);
  heldFirst.reset();
  // One frame after the first hit the dragon is still invincible: the second bullet is used up,
  // but the health stays at 91.
  CFSBulletCommon* second = enemyBulletAt(weak(), shooter);
  engine::RefPtr heldSecond(second);
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 91);
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(HeroCollide, EnemyBulletOnAnAbsorbingBoxFiresACounterShot) {
  CFSEnemy* shooter = enemyAt(Vec2(700.f, 400.f));
  // Record 3 would hurt 9 on the weak box; here it gives its 5 energy, costs no health and asks
  // makeTracking() for one shot.
  enemyBulletAt(absorbing(), shooter, 3);
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 100);
  EXPECT_FLOAT_EQ(hero->m_en, 5.f);
  EXPECT_EQ(g_counterShots.size(), 1u);
}

TEST_F(HeroCollide, BarrierHurtsByItsDamageAndGivesEnergy) {
  StandInBarrier* barrier = StandInBarrier::make(15.f);
  barrier->setPosition(weak());
  battle->addChild(barrier);
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 85);
  // The dragon is still invincible from the hit a frame ago, and gains the 4 energy all the same:
  // invincibility holds off damage, not absorbing.
  barrier->setPosition(absorbing());
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 85);
  EXPECT_FLOAT_EQ(hero->m_en, 4.f);
}

TEST_F(HeroCollide, ArmourTakesTheHitEvenOfAHarmlessBarrier) {
  engine::Image stamp = engine::Image::filled(40, 20, 200, 200, 255, 255);
  ASSERT_TRUE(stamp.savePng(world.writeContent("armour_r.png", "")));
  // Counted before the contact, so that the check below measures just what the armour adds.
  const size_t hudChildren = battle->getFightUI()->getChildrenCount();
  CUser::instance()->addItem(4, 1);
  // With a damage of 0 the unchanged health proves little; the spent armour and the invincibility
  // show that the contact counted as a hit.
  StandInBarrier* barrier = StandInBarrier::make(0.f);
  barrier->setPosition(weak());
  battle->addChild(barrier);
  world.step(1);
  EXPECT_EQ(CUser::instance()->getItem(4)->getCount(), 0);
  EXPECT_EQ(hero->getCurHP(), 100);
  EXPECT_TRUE(hero->isInvincible());
  // The armour's stamp flies in the heads-up layer, five copies of its picture.
  EXPECT_EQ(battle->getFightUI()->getChildrenCount(), hudChildren + 5);
  // The armour's shield stands at the weak point for its lifetime while the scene shakes.
  const std::vector<aoe_Armour*> shields = all<aoe_Armour>();
  ASSERT_EQ(shields.size(), 1u);
  EXPECT_EQ(shields[0]->getPosition(), weak());
  EXPECT_NE(battle->getActionByTag(1000), nullptr);
  // The life in seconds is turned into 0.025 s frames, rounded up, with one to spare: a life of
  // 0.5 s would give 20 + 1 frames.
  world.step(int(std::ceil(shields[0]->getLife() / 0.025f)) + 1);
  EXPECT_TRUE(all<aoe_Armour>().empty());
}

// While awake, the box that otherwise absorbs deals the record's 30 instead, 100 to 70 to 40, and
// brings no energy. The repeat waits for the enemy's 0.5 s of invincibility, not for the dragon's
// own clocks.
TEST_F(HeroCollide, AwakeDragonHitsEnemiesAndIgnoresItsWeakBox) {
  hero->m_awake = true;
  CFSEnemy* touching = enemyAt(absorbing());
  enemyAt(weak());
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 100);
  EXPECT_EQ(touching->getCurHP(), 70);
  EXPECT_TRUE(touching->isInvincible());
  world.stepSeconds(0.4f);
  EXPECT_EQ(touching->getCurHP(), 70);  // once per enemy invincibility
  world.stepSeconds(0.2f);
  EXPECT_EQ(touching->getCurHP(), 40);
  EXPECT_FLOAT_EQ(hero->m_en, 0.f);
}

TEST_F(HeroCollide, AwakeKillScoresTheEnemy) {
  hero->m_awake = true;
  // 500 is well above the enemy's 100 health, so one contact kills, and its score of 40 is pending
  // after that same frame.
  hero->m_record.m_awakeAttack = 500.f;
  enemyAt(absorbing());
  world.step(1);
  EXPECT_EQ(battle->getPendingScore(), 40);
}

// 3e9 is above INT_MAX (2147483647), and converting such a float to int is undefined in C++, so
// the values have to be limited before they are converted.
TEST_F(HeroCollide, ContactValuesBeyondAnIntAreHeldInTheIntRange) {
  // An awake hit of the dragon's record.
  hero->m_awake = true;
  hero->m_record.m_awakeAttack = 3e9f;
  CFSEnemy* enemy = enemyAt(absorbing());
  // The killed enemy leaves the battle, so a reference is held to read its health afterwards.
  engine::RefPtr heldEnemy(enemy);
  world.step(1);
  EXPECT_EQ(enemy->getCurHP(), 0);
  EXPECT_EQ(battle->getPendingScore(), 40);
  heldEnemy.reset();
  // The barrier has to meet a dragon that is not awake, as absorbing and being hurt belong to that
  // state.
  hero->m_awake = false;
  // Energy and damage of a barrier's record.
  StandInBarrier* barrier = StandInBarrier::make(3e9f, 3e9f);
  barrier->setPosition(absorbing());
  battle->addChild(barrier);
  world.step(1);
  // A float cannot hold INT_MAX exactly; both sides round to 2147483648.
  EXPECT_FLOAT_EQ(hero->m_en, float(INT_MAX));
  barrier->setPosition(weak());
  world.step(1);
  EXPECT_EQ(hero->getCurHP(), 0);
}

TEST_F(HeroCollide, IntangibleDragonTouchesNothing) {
  hero->addStatus(FS_NIHILITY);
  enemyAt(weak());
  world.step(2);
  EXPECT_EQ(hero->getCurHP(), 100);
}

}  // namespace
