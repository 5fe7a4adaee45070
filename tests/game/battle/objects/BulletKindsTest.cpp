// The homing, bursting, sweeping, curved and skeletal bullets in a small
// battle: how they aim, re-aim, end, burst, sweep and switch boxes.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "game/battle/objects/CFBulletBezier.h"
#include "game/battle/objects/CFSBulletArmature.h"
#include "game/battle/objects/CFSBulletCommon.h"
#include "game/battle/objects/CFSBulletExplosion.h"
#include "game/battle/objects/CFSBulletStrafe.h"
#include "game/battle/objects/CFSBulletTracking.h"
#include "game/data/BulletTable.h"
#include "game/battle/objects/RotationAt.h"
#include "game/data/Singleton.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;
using objects_test::TestObject;

namespace {

// The value is inserted without escaping, so it must not contain markup characters.
std::string element(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">";
}

// Builds one homing row. The parameters are what the tests vary: the speed, the two delays, how
// many re-aims are allowed, and whether a body hit leaves the homing running. The start angle is
// fixed at 180, which the test without targets relies on.
std::string tracking(int tid, float speed, float nullDelay, float revise, int count, bool hitToDuration = false) {
  return "<tracking>" + element("TID", std::to_string(tid)) + element("Hurt", "5") +
         element("Speed", std::to_string(speed)) + element("Atgle", "180") +
         element("NullTargetDelay", std::to_string(nullDelay)) + element("ReviseTargetDelay", std::to_string(revise)) +
         element("TrackingTargetCount", std::to_string(count)) +
         element("HitTargetToDuration", hitToDuration ? "1" : "0") +
         element("CollidesExps", "obb(0,0,10,10)") + "</tracking>";
}

// Whether c lies on the line through a and b.
bool collinear(const Vec2& a, const Vec2& b, const Vec2& c) {
  // The cross product equals |u||v| times the sine of the angle between them, so the limit of 0.02
  // allows a little over one degree at any distance. A point behind a also passes, as does a equal
  // to b, so the caller must check the direction of travel separately.
  const Vec2 u = b - a, v = c - a;
  return std::fabs(u.x * v.y - u.y * v.x) <= 0.02f * std::hypot(u.x, u.y) * std::hypot(v.x, v.y);
}

// Sets up a dragon on the right and an enemy on the left at the same height, with a bullet table
// covering the kinds under test. Bullets released by other bullets come from the field's factory
// and are recorded in order, so tests can count shots and look at where they started.
class BulletKinds : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    objects_test::writePicture(world, "burst.png", 20, 20);
    world.writeContent(
        "xml/bullet.xml",
        tracking(1, 1000.f, 0.f, 0.2f, 1) + tracking(2, 400.f, 0.f, 0.2f, 3) + tracking(3, 400.f, 0.f, 0.2f, 3, true) +
            "<common><TID>9</TID><Speed>100</Speed><CollidesExps>obb(0,0,4,4)</CollidesExps></common>"
            "<explosion><TID>1</TID><Speed>100</Speed><ExplosionDelay>0.5</ExplosionDelay>"
            "<BulletOutDelay>0.2</BulletOutDelay><BulletExps>bullet_common(9,0,0)</BulletExps></explosion>"
            "<explosion><TID>2</TID><Speed>100</Speed><ExplosionDelay>0.5</ExplosionDelay>"
            "<BulletOutDelay>0.2</BulletOutDelay><BulletExps>bullet_common(9,0,0)</BulletExps>"
            "<ExplosionTextureFilePath>burst.png</ExplosionTextureFilePath>"
            "<expsExplosionActionList>fade(0.5,255,0.5,0)</expsExplosionActionList></explosion>"
            "<strafe><TID>1</TID><expsBullet>bullet_common(9,0,0)</expsBullet><BeginAt>-30</BeginAt><EndAt>30</EndAt>"
            "<Duration>0.5</Duration><LaunchCount>2</LaunchCount><StrafeCount>3</StrafeCount><Sym>1</Sym></strafe>"
            "<strafe><TID>2</TID><expsBullet>bullet_common(9,0,0)</expsBullet><BeginAt>-30</BeginAt><EndAt>30</EndAt>"
            "<Duration>0.5</Duration><LaunchCount>2</LaunchCount><StrafeCount>3</StrafeCount><Sym>0</Sym></strafe>"
            "<bezier><TID>1</TID><Speed>300</Speed><expsPathPointList>pt(50,100)pt(50,100)</expsPathPointList>"
            "<CollidesExps>obb(0,0,10,10)</CollidesExps></bezier>"
            "<armature><TID>1</TID><ExportJsonPath>none.ExportJson</ExportJsonPath><ArmatureName>none</ArmatureName>"
            "<CollidesExps>obb(0,0,10,10)obb(0,0,90,10,\"key(atk1)\")</CollidesExps></armature>");
    ASSERT_TRUE(CTBulletManager::instance()->loadXml("xml/bullet.xml"));
    hero = TestObject::create();
    // The order of the two boxes matters: index 0 is the body and index 1 the absorbing box, and
    // the homing cases below pass these indices as the touched box.
    hero->addCollide("obb(0,0,20,20)obb(40,0,20,20)", "idle", 0, false, Vec2(0.5f, 0.5f));
    hero->setPosition(Vec2(700.f, 240.f));
    field->addObject(hero);
    // Moving the dragon does not by itself bring its boxes along for the aim checks, so updateOBB
    // follows setPosition here and after later moves.
    hero->updateOBB(0.f);
    field->hero = hero;
    enemy = TestObject::create();
    enemy->setPosition(Vec2(100.f, 240.f));
    field->addObject(enemy);
    // Answers any bullet expression with a common bullet of row 9, whatever the text says. Without
    // a creator the id falls back to 1.
    field->factory = [this](CFSObject* creator, const std::string&) -> CFSObject* {
      CFSBulletCommon* b = CFSBulletCommon::create(9);
      if (b) b->setCreatorID(creator ? creator->getObjectId() : 1u);
      // The list holds plain pointers and owns nothing. Its size can be read at any time, but an
      // entry may be followed only while that bullet is still alive, which is why tests clear the
      // list between cases.
      released.push_back(b);
      return b;
    };
  }
  void TearDown() override { resetSingletons(); }

  // A bullet of the creator at p, in the battle.
  template <class T>
  T* fire(T* bullet, CFSObject* creator, const Vec2& p) {
    // This has to come before addObject, because entering the field already starts the bullet's
    // work: a homing bullet picks its target there and a strafe fires its first shot, both based
    // on the creator.
    bullet->setCreatorID(creator->getObjectId());
    bullet->setPosition(p);
    field->addObject(bullet);
    return bullet;
  }
  bool inBattle(CFSObject* o) const { return o->getParent() && o->getParent()->getParent() == field; }

  // Both are plain pointers to objects added to the field, so a test that removes one must hold
  // its own reference meanwhile.
  TestObject* hero = nullptr;
  TestObject* enemy = nullptr;
  std::vector<CFSObject*> released;
};

TEST_F(BulletKinds, EnemyHomingBulletAimsAtTheDragonAndReAimsOnItsCourse) {
  engine::RefPtr<CFSBulletTracking> bullet(fire(CFSBulletTracking::create(1), enemy, Vec2(100.f, 240.f)));
  EXPECT_EQ(bullet->getTarget(), hero->getObjectId());
  EXPECT_EQ(bullet->getTrackCount(), 1);
  // The flag is off while a re-aim is left and turns on once the last one is used, as checked
  // after the frames below.
  EXPECT_FALSE(bullet->isOutScreenDead());
  // At the dragon's strongest box.
  EXPECT_NEAR(bullet->getRotation(),
              _getRotationAt(Vec2(100.f, 240.f), hero->getCollideHurtMaxCentrePosition(), true), 0.01f);
  hero->setPosition(Vec2(700.f, 400.f));
  hero->updateOBB(0.f);
  // 0.2 s is eight frames of 0.025 s; the ninth makes sure the re-aim has run despite rounding.
  frames(9);  // the re-aim at 0.2 s
  EXPECT_EQ(bullet->getTrackCount(), 0);
  EXPECT_TRUE(bullet->isOutScreenDead());
  const Vec2 a = bullet->getCenterPosition();
  frames(3);
  const Vec2 b = bullet->getCenterPosition();
  EXPECT_TRUE(collinear(a, b, hero->getCollideHurtMaxCentrePosition())) << a.x << "," << a.y << " " << b.x << "," << b.y;
  // Needed besides the line check, which would also accept flight away from the dragon. The dragon
  // moved up from 240 to 400, so the bullet must climb.
  EXPECT_GT(b.y, a.y);
}

TEST_F(BulletKinds, EachReAimTurnsToItsTargetAndTheLastFlightEndsOffScreen) {
  // Three re-aims at 400 points per second, 0.2 s apart, at a dragon that keeps moving.
  engine::RefPtr<CFSBulletTracking> bullet(fire(CFSBulletTracking::create(2), enemy, Vec2(100.f, 240.f)));
  const float heights[] = {400.f, 100.f, 300.f};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    hero->setPosition(Vec2(700.f, heights[i]));
    hero->updateOBB(0.f);
    int waited = 0;
    // Runs frame by frame to stop right at the re-aim, when the count drops from 3 - i. The limit
    // of 20 frames keeps a bullet that never re-aims from looping forever, and the assertion after
    // it reports that case.
    while (bullet->getTrackCount() == 3 - i && waited < 20) {
      frames(1);
      ++waited;
    }
    ASSERT_EQ(bullet->getTrackCount(), 2 - i);
    // 0.2 s is eight frames, but from the second round on one of them was already spent by the
    // single frame at the end of the round before, which leaves seven.
    EXPECT_GE(waited, 7);  // 0.2 s apart
    ASSERT_EQ(bullet->getNumberOfRunningActions(), 1u);  // the new flight replaced the old one
    const Vec2 target = hero->getCollideHurtMaxCentrePosition();
    // Heading from where the bullet is right after the re-aim. The rotation moves towards it over
    // several frames, so one frame later the difference must be smaller but need not be zero. The
    // difference is not wrapped at a full turn.
    const float heading = _getRotationAt(bullet->getCenterPosition(), target, true);
    const float before = std::fabs(bullet->getRotation() - heading);
    frames(1);
    EXPECT_LT(std::fabs(bullet->getRotation() - heading), before);
    if (i == 2) {
      // The last turn runs to its end: half the flight time to the target.
      const float turn = bullet->getCenterPosition().distance(target) / 400.f * 0.5f;
      // Rounds up to whole frames and adds one. With 600 points to go, the turn takes 600 / 400 *
      // 0.5 = 0.75 s, which is 30 frames, so 31 are run.
      frames(int(std::ceil(turn / 0.025f)) + 1);
      EXPECT_NEAR(bullet->getRotation(), heading, 0.5f);
    }
  }
  // Flown on past the dragon: the bullet leaves the battle at its flight's end.
  frames(200);
  EXPECT_EQ(bullet->getParent(), nullptr);
}

TEST_F(BulletKinds, HomingEndsByReAimsByALostTargetOrByABodyHit) {
  struct Case {
    const char* name;
    int tid;
    int box;             // dragon box index of the touch; -1 no touch, -2 the target leaves
    int countAfterTouch;  // re-aims left right after the touch
  };
  const Case cases[] = {
      {"three re-aims use the count up", 2, -1, 3},
      {"a touch of the body box ends it", 2, 0, 0},
      {"an absorbing box keeps it homing", 2, 1, 3},
      {"hit-to-duration keeps it homing", 3, 0, 3},
      {"a removed target ends it", 2, -2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::RefPtr<CFSBulletTracking> bullet(fire(CFSBulletTracking::create(unsigned(c.tid)), enemy, Vec2(100.f, 240.f)));
    if (c.box >= 0) {
      SOBBResult result;
      // The index names the dragon's box that was hit, which decides the outcome: 0 ends the
      // homing at once unless the row sets HitTargetToDuration, and 1 leaves it running.
      result.m_index1 = c.box;
      bullet->collideSuccess(hero, result);
    }
    EXPECT_EQ(bullet->getTrackCount(), c.countAfterTouch);
    engine::RefPtr<TestObject> heldHero;  // while it is out of the field
    if (c.box == -2) {
      // The reference must be taken before the removal, or the dragon could be destroyed with its
      // last owner and could not be added again below.
      heldHero = hero;
      hero->removeFromParentAndCleanup(true);
      // With the field's hero cleared as well, the bullet cannot find the dragon again at its next
      // re-aim.
      field->hero = nullptr;
    }
    frames(9);
    // Nine frames cover one re-aim, so a bullet still homing goes from 3 to 2. A body hit has
    // already set the count to 0, and a lost target sets it to 0 when the re-aim comes due.
    const int expected = c.countAfterTouch == 0 ? 0 : c.box == -2 ? 0 : 2;
    EXPECT_EQ(bullet->getTrackCount(), expected);
    // 29 frames are 0.725 s, past the third re-aim at 0.6 s, so the cases that kept homing have
    // used up their count too.
    frames(20);
    EXPECT_EQ(bullet->getTrackCount(), 0);
    if (c.box == -2) {
      field->addObject(hero);
      field->hero = hero;
    }
    // Taken out by hand so that no bullet of this case is still flying in the next one.
    bullet->removeFromParentAndCleanup(true);
  }
}

TEST_F(BulletKinds, DragonHomingBulletWithoutTargetsFliesStraight) {
  engine::RefPtr<CFSBulletTracking> bullet(fire(CFSBulletTracking::create(2), hero, Vec2(300.f, 240.f)));
  // An id of 0 means no target.
  EXPECT_EQ(bullet->getTarget(), 0u);
  ASSERT_EQ(field->pickWeights.size(), 1u);
  const float heading = bullet->getRotation();
  const Vec2 a = bullet->getCenterPosition();
  frames(20);
  EXPECT_EQ(bullet->getTarget(), 0u);
  EXPECT_FLOAT_EQ(bullet->getRotation(), heading);
  // Half a second holds two re-aim delays of 0.2 s, yet the count is untouched: without a target
  // no re-aim is spent.
  EXPECT_EQ(bullet->getTrackCount(), 3);  // never re-aimed
  const Vec2 b = bullet->getCenterPosition();
  EXPECT_NEAR(b.x - a.x, -200.f, 1.f);  // "Atgle" 180 at 400 points a second for 0.5 s
  EXPECT_NEAR(b.y, a.y, 0.01f);
}

TEST_F(BulletKinds, BurstReleasesItsBulletsAndEndsWithBothEndings) {
  // Without a burst picture it goes at the release.
  CFSBulletExplosion* plain = fire(CFSBulletExplosion::create(1), enemy, Vec2(400.f, 240.f));
  // The bullet leaves the battle during the frames below, and inBattle still reads it afterwards.
  engine::RefPtr<CFSBulletExplosion> held(plain);
  frames(21);  // the burst at 0.5 s
  EXPECT_TRUE(inBattle(plain));
  // One frame after the burst nothing is out yet, because BulletOutDelay runs from the burst: 0.5
  // + 0.2 = 0.7 s, or 28 frames.
  EXPECT_TRUE(released.empty());
  frames(8);  // the release 0.2 s later
  ASSERT_EQ(released.size(), 1u);
  EXPECT_TRUE(inBattle(released[0]));
  // Where the bullet burst, 50 points on, then a frame or two of its own flight.
  EXPECT_NEAR(released[0]->getCenterPosition().x, 450.f + 2.5f, 3.f);
  EXPECT_FALSE(inBattle(plain));

  // With one it also waits for the picture's actions (1 s after the burst).
  released.clear();
  CFSBulletExplosion* pictured = fire(CFSBulletExplosion::create(2), enemy, Vec2(400.f, 240.f));
  engine::RefPtr<CFSBulletExplosion> held2(pictured);
  frames(29);
  EXPECT_EQ(released.size(), 1u);
  EXPECT_TRUE(inBattle(pictured));
  // Of the two endings, the release is done and the picture's actions remain. The bullet leaves
  // when both are finished.
  EXPECT_EQ(pictured->getPending(), 1);
  // The fades take 0.5 + 0.5 = 1 s from the burst at 0.5 s, so the end falls at 1.5 s, frame 60.
  // Frame 59 is checked here and frame 61 after it.
  frames(30);  // 1.475 s
  EXPECT_TRUE(inBattle(pictured));
  frames(2);
  EXPECT_FALSE(inBattle(pictured));
}

// Both rows say three strafes of 0.5 s. The symmetric one has two launchers and counts single
// sweeps, 3 * 0.5 = 1.5 s; the other has one launcher and counts sweeps there and back, 3 * 1 = 3
// s.
TEST_F(BulletKinds, StrafeCountsSingleSweepsWhenSymmetricAndCyclesOtherwise) {
  struct Case {
    unsigned tid;
    size_t launchers;
    float seconds;  // until it leaves
  };
  for (const Case& c : {Case{1, 2, 1.5f}, Case{2, 1, 3.f}}) {
    SCOPED_TRACE(c.tid);
    released.clear();
    CFSBulletStrafe* strafe = fire(CFSBulletStrafe::create(c.tid), enemy, Vec2(0.f, 0.f));
    engine::RefPtr<CFSBulletStrafe> held(strafe);
    EXPECT_EQ(strafe->getLaunchers().size(), c.launchers);
    EXPECT_EQ(released.size(), c.launchers);  // the first shot at once
    // Adding 0.5 rounds to the nearest frame, since plain truncation could lose one to float
    // error. The check starts two frames early, at 58 of 60 or 118 of 120, and the four frames
    // after it pass the end.
    const int before = int(c.seconds / 0.025f + 0.5f) - 2;
    frames(before);
    EXPECT_TRUE(inBattle(strafe));
    frames(4);
    EXPECT_FALSE(inBattle(strafe));
    // Every 0.25 s one shot per launcher.
    EXPECT_NEAR(double(released.size()), double(c.launchers) * (c.seconds / 0.25 + 1), double(c.launchers));
  }
}

TEST_F(BulletKinds, StrafeFromBothPearlsFiresEachShotTwice) {
  CFSBulletStrafe* strafe = CFSBulletStrafe::create(2);
  strafe->setLaunchType(1);
  fire(strafe, enemy, Vec2(0.f, 0.f));
  // The first shot came while entering, with the launch type still unset.
  released.clear();
  // Eleven frames, 0.275 s, hold one interval of 0.25 s, so two bullets here are a single shot
  // doubled.
  frames(11);
  EXPECT_EQ(released.size(), 2u);
  // The strafe itself stands at x 0, but both bullets start from the enemy at x 100. The tolerance
  // allows for a frame of flight, 2.5 points at speed 100.
  for (CFSObject* b : released) EXPECT_NEAR(b->getCenterPosition().x, enemy->getCenterPosition().x, 3.f);
}

TEST_F(BulletKinds, BezierOnAVerticalTargetRemovesItselfAndCurvesOtherwise) {
  CFBulletBezier* up = CFBulletBezier::create(1);
  // Start and target share x 200, so there is no horizontal distance to build the curve over, and
  // the bullet is gone after one frame. The target is set before the bullet enters the field.
  up->setAtkTargetPosition(Vec2(200.f, 400.f));
  engine::RefPtr<CFBulletBezier> held(fire(up, enemy, Vec2(200.f, 100.f)));
  frames(1);
  EXPECT_FALSE(inBattle(up));

  CFBulletBezier* curve = CFBulletBezier::create(1);
  // The target is level with the start, so any height above 100 in the check below comes from the
  // control points and not from the target.
  curve->setAtkTargetPosition(Vec2(600.f, 100.f));
  engine::RefPtr<CFBulletBezier> held2(fire(curve, enemy, Vec2(200.f, 100.f)));
  frames(10);
  ASSERT_TRUE(inBattle(curve));
  // The first control point lies behind and above: the bullet first climbs.
  EXPECT_GT(curve->getCenterPosition().y, 100.f);
}

TEST_F(BulletKinds, ArmatureEventsSwitchBoxListsAndALateLoadDoesNothing) {
  // The bullet is created but not fired, so it has no field. The frame events are called directly,
  // without an animation to send them.
  engine::RefPtr<CFSBulletArmature> bullet(CFSBulletArmature::create(1));
  EXPECT_EQ(bullet->getCurOBBName(), "atk0");
  EXPECT_TRUE(bullet->isPenetrate());
  bullet->_backFrameEvent(nullptr, "atk1", 0, 0);
  EXPECT_EQ(bullet->getCurOBBName(), "atk1");
  // Index 0 now counts within the atk1 list, whose box is 90 wide; the list the bullet started
  // with has a box 10 wide.
  EXPECT_FLOAT_EQ(bullet->getCollide(0)->getSize().width, 90.f);
  // An event whose name matches no box list leaves the current list in place.
  bullet->_backFrameEvent(nullptr, "sound", 0, 0);
  EXPECT_EQ(bullet->getCurOBBName(), "atk1");
  // Loaded when the bullet is in no battle: no armature is made.
  bullet->_loadEnter(1.f);
  EXPECT_EQ(bullet->getArmature(), nullptr);
}

}  // namespace
