// Enemy skill steps, each run as the one script of an enemy: what it does,
// how it ends normally, and that it ends at once when it cannot do its work.

#include <algorithm>
#include <cmath>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSBaseBullet.h"
#include "game/battle/objects/CWarnMeteo.h"
#include "game/battle/scene/FightKinds.h"
#include "tests/game/battle/level/EnemyFixture.h"

using engine::Vec2;

namespace {

// A bullet that stands still and counts as a laser.
class TestLaser : public CFSBaseBullet {
 public:
  static CFSObject* make(int) { return engine::create<TestLaser>(); }
  bool isLaser() const override { return true; }
  bool isOutScreenDead() const override { return false; }

 private:
  friend class engine::Creator;
  TestLaser() = default;
};

const char* const kSkills =
    "<impact><TID>1</TID><ResScale>1</ResScale><Distance>100</Distance><Speed>1000</Speed><Hurt>40</Hurt>"
    "<AbsorbEN>2</AbsorbEN><expsBack>back(\"pt(20,60)pt(80,60)speed(1000)\")</expsBack></impact>"
    "<impact><TID>2</TID><Distance>100</Distance><Speed>1000</Speed><Hurt>40</Hurt></impact>"
    "<callEnemy><TID>1</TID><MaxCount>0</MaxCount><BatchEnd>0</BatchEnd>"
    "<expsCallEnemyLinked>call(\"callTo(1.5,0.2,500,300)\",\"enemy(1)\",\"ai(3)\")delayTime(0.5)"
    "call(\"\",\"enemy(1)\",\"ai(0)\")</expsCallEnemyLinked></callEnemy>"
    "<callBullet><TID>1</TID><Follow>1</Follow><expsCallRes>res(2,0.3)</expsCallRes>"
    "<expsCallBulletLinked>rand_call(\"bullet_common(1,0,0)delayTime(0.5)bullet_common(1,0,0)\")"
    "</expsCallBulletLinked></callBullet>"
    "<callBullet><TID>2</TID><expsCallBulletLinked></expsCallBulletLinked></callBullet>"
    "<trackingExplosive><TID>1</TID><BeginAtgle>180</BeginAtgle><Speed>400</Speed><Hurt>30</Hurt>"
    "<AbsorbEN>1</AbsorbEN><NullTargetDelay>0.1</NullTargetDelay><ReviseTargetDelay>0.1</ReviseTargetDelay>"
    "<TrackingTargetCount>0</TrackingTargetCount><collidesExps>obb(0,0,60,60)</collidesExps></trackingExplosive>"
    "<trackingExplosive><TID>2</TID><BeginAtgle>180</BeginAtgle><Speed>400</Speed><Hurt>30</Hurt>"
    "<NullTargetDelay>0</NullTargetDelay><ReviseTargetDelay>0.1</ReviseTargetDelay>"
    "<TrackingTargetCount>1000</TrackingTargetCount></trackingExplosive>"
    "<shield><TID>1</TID><ResScale>1.5</ResScale><Duration>2</Duration><collidesExps>obb(0,0,80,80)"
    "</collidesExps></shield>"
    "<multipleImpact><TID>1</TID><Distance>100</Distance><Speed>1000</Speed>"
    "<ExpsImpactLinked>to(500,300)</ExpsImpactLinked></multipleImpact>"
    "<multipleImpact><TID>2</TID><Distance>100</Distance><Speed>1000</Speed>"
    "<ExpsImpactLinked>by()delayTime(0.2)</ExpsImpactLinked></multipleImpact>";

class EnemySteps : public EnemyBattle {
 protected:
  void SetUp() override {
    writeTable("enemy_skill.xml", kSkills);
    writeTable("enemy.xml", enemy(1, "1000") + "<enemy><TID>3</TID><HP>10</HP></enemy>");
  }
  void picture(const std::string& file) {
    engine::Image image;
    image.width = image.height = 8;
    image.rgba.assign(8 * 8 * 4, 200);
    image.savePng(world.writeContent(file, ""));
  }
  // An enemy at p whose only script is run once (its cooldown then holds it back).
  // One plan per script (plan i + 1 runs script i once: its cooldown then holds
  // it back), then the battle; a dragon given stands still where it is.
  void prepare(const std::vector<std::string>& scripts, StandInHero* hero = nullptr) {
    std::string plans;
    for (size_t i = 0; i < scripts.size(); ++i)
      plans += ai(int(i + 1), "effect(1,\"cd(100,100)\",\"" + scripts[i] + "\")", "", 0.05f);
    writeTable("ai.xml", plans);
    const Vec2 heroPosition = hero ? hero->getPosition() : Vec2();
    enter(hero);
    if (hero) {
      hero->unscheduleUpdate();
      placeHero(heroPosition);
    }
  }
  // An enemy at p running the plan, the earlier ones gone.
  CFSEnemy* run(int plan, const Vec2& p = Vec2(600.f, 240.f)) {
    for (CFSObject* o : all<CFSObject>())
      if (o->isEnemy() || o->isBullet()) o->removeFromParentAndCleanup(true);
    CFSEnemy* enemy = spawn(p, "ai(" + std::to_string(plan) + ")");
    world.step(1);
    return enemy;
  }
  CFSEnemy* runOnce(const std::string& script, const Vec2& p = Vec2(600.f, 240.f), StandInHero* hero = nullptr) {
    prepare({script}, hero);
    return run(1, p);
  }
  static bool ran(const CFSEnemy* enemy) {
    const auto& scripts = enemy->getLinkedManager()->getLinkeds();
    return !scripts.empty() && scripts[0]->m_cdCounter < 100.f;
  }
  static bool running(const CFSEnemy* enemy) { return enemy->getCurLinked()->m_running; }
  // Frames until the script has run and ended (limit + 1 when it did not).
  int framesToEnd(const CFSEnemy* enemy, int limit) {
    int n = 0;
    while (n <= limit && !(ran(enemy) && !running(enemy))) {
      world.step(1);
      ++n;
    }
    return n;
  }
  StandInHero* heroAt(const Vec2& p) {
    StandInHero* hero = StandInHero::make();
    hero->setPosition(p);
    return hero;
  }
  // The dragon's weak box (box 0, the one the steps aim at) centred on p.
  void placeHero(const Vec2& p) {
    CFSObject* hero = battle->getHero();
    if (!hero) return;
    hero->updateOBB(0.f);
    hero->setPosition(hero->getPosition() + (p - hero->getCollideCentrePosition(0)));
    hero->updateOBB(0.f);
  }
};

// Steps that cannot do their work end within a few frames and leave the enemy as it was.
TEST_F(EnemySteps, StepsThatCannotWorkEndAtOnce) {
  for (bool withHero : {true, false}) {
    SCOPED_TRACE(withHero ? "with a dragon" : "without a dragon");
    const std::vector<std::string> scripts =
        withHero ? std::vector<std::string>{"skill_impact(9,0,0)", "skill_shield(9,0,0)",
                                            "skill_shield(1,0,0)",  // no "shield.png"
                                            "lockFlash(1)",         // no "blink.png"
                                            "lockMove(0,0)",        // the draw is never below 0
                                            "lockMove(1,0)",        // no path and no extra speed
                                            "gun(nobone,90)", "gun(gun_bone,0)", "skill_multipleImpact(9,0,0)",
                                            "skill_callMeteo(9)", "skill_callBullet(2)", "skill_callEnemy(9)",
                                            "hint(1,missing.png,,0,0)", "skill_trackingExplosive(9)",
                                            "action(missing,1)", "bullet_common(9,0,0)"}
                 : std::vector<std::string>{"gun(gun_bone,90)", "skill_multipleImpact(1,0,0)",
                                            "skill_trackingExplosive(1)", "lockFlash(1)"};
    prepare(scripts, withHero ? heroAt(Vec2(200.f, 100.f)) : nullptr);
    for (size_t i = 0; i < scripts.size(); ++i) {
      SCOPED_TRACE(scripts[i]);
      CFSEnemy* enemy = run(int(i + 1));
      EXPECT_LE(framesToEnd(enemy, 10), 4);
      EXPECT_TRUE(enemy->isVisible());
      EXPECT_FALSE(enemy->isNihility());
      EXPECT_FALSE(enemy->isInvincible());
      EXPECT_FALSE(enemy->isShield());
      EXPECT_FALSE(enemy->isDead());
    }
  }
}

TEST_F(EnemySteps, ADelayEndsAfterItsSeconds) {
  CFSEnemy* enemy = runOnce("delayTime(0.5)");
  const int frames = framesToEnd(enemy, 40);
  EXPECT_GE(frames, 19);
  EXPECT_LE(frames, 23);
}

TEST_F(EnemySteps, TheImpactChargesLeftAndComesBack) {
  picture("skill/impact/impact.png");
  picture("skill/impact/light_whiht.png");
  CFSEnemy* enemy = runOnce("skill_impact(1,10,0)");
  world.step(2);
  ASSERT_TRUE(running(enemy));
  EXPECT_FLOAT_EQ(enemy->getHurt(), 40.f);
  EXPECT_FLOAT_EQ(enemy->getAbsorbEN(), 2.f);
  EXPECT_FALSE(enemy->isOutScreenDead());
  ASSERT_NE(enemy->getChildByName("impact_Anim"), nullptr);
  EXPECT_EQ(enemy->getChildByName("impact_Anim")->getChildrenCount(), 2u);
  // The charge: 100 points in 0.1 s to the left.
  world.stepSeconds(0.1f);
  EXPECT_NEAR(enemy->getPositionX(), 500.f, 26.f);
  EXPECT_EQ(enemy->getChildByName("impact_Anim"), nullptr);
  // The return curve ends 100 points to the right of where it turned.
  EXPECT_LE(framesToEnd(enemy, 20), 8);
  EXPECT_NEAR(enemy->getPositionX(), 600.f, 0.5f);
  EXPECT_NEAR(enemy->getPositionY(), 240.f, 0.5f);
  EXPECT_FLOAT_EQ(enemy->getHurt(), 12.f);
  EXPECT_TRUE(enemy->isOutScreenDead());
}

TEST_F(EnemySteps, AnImpactWithoutReturnPathsComesStraightBack) {
  CFSEnemy* enemy = runOnce("skill_impact(2,0,0)");
  EXPECT_LE(framesToEnd(enemy, 20), 10);
  EXPECT_NEAR(enemy->getPositionX(), 600.f, 0.5f);
  EXPECT_NEAR(enemy->getPositionY(), 240.f, 0.5f);
}

TEST_F(EnemySteps, TheLocksComeLevelWithTheDragon) {
  picture("blink.png");
  StandInHero* hero = heroAt(Vec2(200.f, 100.f));
  prepare({"lockMove(1,100)", "lockFlash(1)"}, hero);
  {
    // Extra speed 100 without a path: 140 points in 1.4 s.
    CFSEnemy* enemy = run(1);
    const int frames = framesToEnd(enemy, 80);
    EXPECT_GE(frames, 54);
    EXPECT_LE(frames, 60);
    EXPECT_NEAR(enemy->getCenterPosition().y, 100.f, 0.5f);
    EXPECT_NEAR(enemy->getCenterPosition().x, 600.f, 0.5f);
  }
  {
    CFSEnemy* enemy = run(2);
    world.step(2);
    EXPECT_TRUE(enemy->isNihility());
    EXPECT_FALSE(enemy->getSkeleton()->isVisible());
    // Two blinks of 0.2 s each.
    const int frames = framesToEnd(enemy, 30);
    EXPECT_GE(frames, 12);
    EXPECT_LE(frames, 18);
    EXPECT_NEAR(enemy->getCenterPosition().y, 100.f, 0.5f);
    EXPECT_FALSE(enemy->isNihility());
    EXPECT_TRUE(enemy->getSkeleton()->isVisible());
  }
  {
    // A dragon that is level already: nothing to move.
    placeHero(Vec2(200.f, 240.f));
    CFSEnemy* enemy = run(1);
    EXPECT_LE(framesToEnd(enemy, 10), 3);
    EXPECT_EQ(enemy->getPosition(), Vec2(600.f, 240.f));
  }
  {
    // A dragon that cannot be locked.
    placeHero(Vec2(200.f, 100.f));
    hero->addStatus(FS_NIHILITY);
    CFSEnemy* enemy = run(2);
    EXPECT_LE(framesToEnd(enemy, 10), 3);
    EXPECT_EQ(enemy->getPosition(), Vec2(600.f, 240.f));
  }
}

TEST_F(EnemySteps, TheGunTurnsItsBoneOntoTheDragonThenEnds) {
  // The dragon at -10 degrees from the enemy: target 170 from the bone's 150.
  const Vec2 e(600.f, 240.f);
  const float a = -10.f * 3.14159265f / 180.f;
  const Vec2 q = e + Vec2(std::cos(a), std::sin(a)) * 150.f;
  CFSEnemy* enemy = runOnce("gun(gun_bone,100)", e, heroAt(q));
  engine::spine::Bone* bone = enemy->getSkeleton()->findBone("gun_bone");
  ASSERT_NE(bone, nullptr);
  const int frames = framesToEnd(enemy, 20);
  // 20 degrees at 100 per second: 8 frames of turning, then the end.
  EXPECT_GE(frames, 8);
  EXPECT_LE(frames, 11);
  EXPECT_NEAR(enemy->getGunAngle(), 170.f, 0.01f);
  EXPECT_NEAR(bone->setup.rotation, 170.f, 0.01f);
}

TEST_F(EnemySteps, TheShieldHoldsForItsDurationAfterTheStep) {
  picture("shield.png");
  picture("shield_cap.jpg");
  CFSEnemy* enemy = runOnce("skill_shield(1,0,10)");
  world.stepSeconds(0.5f);
  EXPECT_FALSE(enemy->isShield());
  EXPECT_TRUE(enemy->toHP(-10));
  // Up after 1 s; the script is over while the shield stays.
  EXPECT_LE(framesToEnd(enemy, 30), 24);
  EXPECT_TRUE(enemy->isShield());
  ASSERT_NE(enemy->getShieldCap(), nullptr);
  EXPECT_EQ(enemy->getCurOBBName(), "ShieldOBB");
  const int hp = enemy->getCurHP();
  EXPECT_FALSE(enemy->toHP(-10));
  EXPECT_FALSE(enemy->toHP(10));
  EXPECT_EQ(enemy->getCurHP(), hp);
  world.stepSeconds(1.9f);
  EXPECT_TRUE(enemy->isShield());
  world.stepSeconds(0.15f);
  EXPECT_FALSE(enemy->isShield());
  EXPECT_EQ(enemy->getShieldCap(), nullptr);
  EXPECT_TRUE(enemy->toHP(-10));
}

TEST_F(EnemySteps, TheTrackingExplosiveEndsByCountOrByContact) {
  prepare({"skill_trackingExplosive(1)", "skill_trackingExplosive(2)"}, heroAt(Vec2(100.f, 400.f)));
  {
    // No re-aim allowed: it blows at the first.
    engine::RefPtr<CFSEnemy> enemy(run(1));
    EXPECT_FLOAT_EQ(enemy->getHurt(), 12.f);
    world.step(2);
    EXPECT_FLOAT_EQ(enemy->getHurt(), 30.f);
    EXPECT_FALSE(enemy->isDead());
    world.stepSeconds(0.15f);
    EXPECT_TRUE(enemy->isDead());
    world.step(2);
    EXPECT_EQ(enemies(), 0u);
    EXPECT_EQ(battle->getPendingScore(), 0);
  }
  {
    // No count limit: it flies into the dragon and blows there.
    placeHero(Vec2(300.f, 240.f));
    engine::RefPtr<CFSEnemy> enemy(run(2));
    world.stepSeconds(0.3f);
    EXPECT_FALSE(enemy->isDead());
    world.stepSeconds(0.6f);
    EXPECT_TRUE(enemy->isDead());
    // Touching the dragon's front box, 40 points ahead of it.
    EXPECT_LE(enemy->getCenterPosition().x, 400.5f);
  }
}

TEST_F(EnemySteps, TheCallsSummonThroughPortals) {
  prepare({"skill_callEnemy(1)", "skill_callBullet(1)"});
  {
    CFSEnemy* enemy = run(1);
    world.step(2);
    EXPECT_EQ(enemies(), 2u);
    world.stepSeconds(0.55f);
    EXPECT_EQ(enemies(), 3u);
    EXPECT_EQ(count([](const CFSObject* o) { return o->m_skillCallId == 1; }), 2u);
    EXPECT_FALSE(running(enemy));
  }
  {
    // Each bullet comes out of its portal 0.6 s after its call.
    run(2);
    world.stepSeconds(0.5f);
    EXPECT_EQ(bullets(), 0u);
    world.stepSeconds(0.2f);
    EXPECT_EQ(bullets(), 1u);
    world.stepSeconds(0.5f);
    EXPECT_EQ(bullets(), 2u);
  }
}

TEST_F(EnemySteps, TheMultipleImpactChargesAlongItsListThenRestores) {
  prepare({"skill_multipleImpact(1,0,0)", "skill_multipleImpact(2,0,0)"}, heroAt(Vec2(200.f, 300.f)));
  {
    CFSEnemy* enemy = run(1);
    world.step(2);
    EXPECT_TRUE(enemy->isInvincible());
    EXPECT_NEAR(enemy->getCenterPosition().x, 500.f, 0.5f);
    EXPECT_NEAR(enemy->getCenterPosition().y, 300.f, 0.5f);
    // The beam's 0.3 s, then 100 points towards the dragon in 0.1 s.
    EXPECT_LE(framesToEnd(enemy, 30), 20);
    EXPECT_NEAR(enemy->getCenterPosition().x, 400.f, 1.f);
    EXPECT_FALSE(enemy->isInvincible());
    EXPECT_FLOAT_EQ(enemy->getRotation(), 0.f);
  }
  {
    // A list not ending in "to" or "by" still ends.
    CFSEnemy* enemy = run(2);
    EXPECT_LE(framesToEnd(enemy, 40), 20);
    EXPECT_FALSE(enemy->isInvincible());
  }
}

TEST_F(EnemySteps, TheHintShowsItsPictureForItsSeconds) {
  picture("ui/warn.png");
  CFSEnemy* enemy = runOnce("hint(0.5,ui/warn.png,sound/warn.wav,0,40)");
  world.step(2);
  size_t pictures = 0;
  for (engine::Node* child : enemy->getChildren()) pictures += dynamic_cast<engine::Sprite*>(child) ? 1 : 0;
  EXPECT_EQ(pictures, 1u);
  const int frames = framesToEnd(enemy, 40);
  EXPECT_GE(frames, 15);
  EXPECT_LE(frames, 21);
}

TEST_F(EnemySteps, ABulletStepFiresAtTheGunAngleAndTellsTheTutorial) {
  CFSEnemy* enemy = runOnce("bullet_common(1,0,0)");
  EXPECT_LE(framesToEnd(enemy, 10), 3);
  EXPECT_EQ(bullets(), 1u);
}

TEST_F(EnemySteps, LasersDieWithTheAttackAnimationOrTheEnemy) {
  registerFightKind("bullet_testLaser", TestLaser::make, FightKindForm::Bullet);
  prepare({"action(attack,0)bullet_testLaser(1,0,0)"});
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "the enemy killed" : "the animation ended");
    CFSEnemy* enemy = run(1);
    world.stepSeconds(0.4f);  // the attack event at 0.3 s fires the laser
    ASSERT_EQ(bullets(), 1u);
    EXPECT_EQ(enemy->getPathAction(), nullptr);
    if (killed) enemy->toHP(-100000);
    world.stepSeconds(killed ? 0.05f : 0.3f);
    EXPECT_EQ(bullets(), 0u);
  }
}

TEST_F(EnemySteps, CalledMeteorsAlwaysCoverTheDragon) {
  writeTable("barrier.xml",
             "<meteo><TID>1</TID><Size>64,64</Size><CollidesExps>obb(0,0,56,56)</CollidesExps></meteo>"
             "<warnMeteo><TID>1</TID><expsWarnLinked>delayTime(5)meteoGo(\"barrier_meteo(1)\")"
             "</expsWarnLinked></warnMeteo>");
  writeTable("enemy_skill.xml",
             std::string(kSkills) +
                 "<callMeteo><TID>1</TID><expsMeteo>barrier_warnMeteo(1)</expsMeteo><screenMvoeSpeed>50"
                 "</screenMvoeSpeed><expsCallPointList>call(\"pt(100,-140)delayTime(0.2)pt(100,100)\")"
                 "</expsCallPointList></callMeteo>");
  // The list's meteors pass 32 points about 100 and 340; the dragon flies at 420.
  prepare({"skill_callMeteo(1)"}, heroAt(Vec2(200.f, 420.f)));
  run(1);
  // The list's pause and the one added with the covering meteor.
  world.stepSeconds(0.7f);
  std::vector<float> ys;
  for (CWarnMeteo* meteo : all<CWarnMeteo>()) ys.push_back(meteo->getCenterPosition().y);
  ASSERT_EQ(ys.size(), 3u);
  EXPECT_EQ(std::count_if(ys.begin(), ys.end(), [](float y) { return std::fabs(y - 420.f) < 1.f; }), 1);
  EXPECT_EQ(std::count_if(ys.begin(), ys.end(), [](float y) { return std::fabs(y - 100.f) < 1.f; }), 1);
}

}  // namespace
