/*
 * Drives the player's dragon through a headless battle, frame by frame, and checks its movement,
 * clocks, health, death and look. The fixture puts the dragon in a holder that is offset from the
 * battle layer; entering the stage builds the body, pearls and collision boxes, and leaving it
 * takes the body and pearls down again. A frame lasts 0.025 s, so 40 frames make a second, and the
 * expected positions follow from that. The dragon runs on its own scheduler, itself driven by the
 * director's main one, which is why many tests look at both.
 */
#include "game/battle/objects/CFSBaseHero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/ArmatureDataManager.h"
#include "game/battle/objects/CFSDropKinds.h"
#include "game/battle/objects/DragonHero.h"
#include "game/battle/objects/DragonNode.h"
#include "game/data/DropTable.h"
#include "game/data/HeroTable.h"
#include "game/profile/Hero.h"
#include "game/profile/User.h"
#include "tests/game/data/ContentPack.h"
#include "tests/support/battle/BattleFixture.h"
#include "tests/support/world/HeadlessWorld.h"

using engine::Vec2;

namespace {

// The battle's clock, shared through the director. Bullet time changes its time scale, so a test
// that leaves it slowed would affect whatever else runs on it.
engine::Scheduler* mainScheduler() { return engine::Director::instance()->getScheduler(); }

// The player's equipped dragon (fire) in a holder of the battle layer, laid out at (200, 240).
class BattleDragon : public BattleFixture {
 protected:
  BattleDragon() : BattleFixture(Content::Pack) {
    loadDragonSheets();
    enterLayer();
  }
  void SetUp() override {
    // Built here and not in the constructor because ASSERT_NE returns from the function, which a
    // constructor does not allow.
    hero = CUser::instance()->getequipedHero();
    ASSERT_NE(hero, nullptr);
    holder = engine::Node::create();
    // A holder away from (0, 0) makes holder space and battle-layer space differ by (10, 5), so a
    // value given in the wrong space shows up.
    holder->setPosition(10, 5);
    layer->addChild(holder);
    dragon = CFSBaseHero::create(hero);
    ASSERT_NE(dragon, nullptr);
    m_dragonHeld = dragon;
    holder->addChild(dragon);
    dragon->SetDragonPostion(Vec2(200, 240));
  }
  void step(int frames = 1) { world.step(frames); }
  engine::Sprite* segmentSprite(size_t i) const { return dragon->getDragon()->GetDragonNode(i)->getSprite(); }
  // Segments 1..k carry the grey program and the rest not: k, or -1 when the grey is not a prefix.
  int greyPrefix() const {
    // Segment 0, the head, is left out. With segments 1, 2 and 4 grey, k is 2 when i reaches 4,
    // and 2 != 3 gives -1; with 1 and 2 alone grey the result is 2.
    int k = 0;
    for (size_t i = 1; i < 21; ++i) {
      const bool grey = segmentSprite(i)->getProgram() != nullptr;
      if (grey && k != int(i) - 1) return -1;
      if (grey) k = int(i);
    }
    return k;
  }

  CHero* hero = nullptr;
  engine::Node* holder = nullptr;
  CFSBaseHero* dragon = nullptr;
  // Owns a reference, so tests can take the dragon out of its holder and go on reading it through
  // the raw pointer.
  engine::RefPtr<CFSBaseHero> m_dragonHeld;
};

}  // namespace

TEST_F(BattleDragon, EnteringBuildsBodyPearlsBoxesAndItsOwnClock) {
  ASSERT_NE(dragon->getDragon(), nullptr);
  DragonHero* body = dragon->getDragon();
  for (size_t i = 0; i < 21; ++i) {
    EXPECT_EQ(body->GetDragonNode(i)->getParent(), holder) << i;
    // The head is in front at 21 and the tail at the back with 21 - 20 = 1. The two pearls below
    // sit at the ends of that range, one level with the tail and one level with the head.
    EXPECT_EQ(body->GetDragonNode(i)->getLocalZOrder(), 21 - int(i)) << i;
  }
  ASSERT_NE(dragon->getWeapon(0), nullptr);
  ASSERT_NE(dragon->getWeapon(1), nullptr);
  EXPECT_EQ(dragon->getWeapon(0)->getParent(), holder);
  EXPECT_EQ(dragon->getWeapon(0)->getLocalZOrder(), 1);
  EXPECT_EQ(dragon->getWeapon(1)->getLocalZOrder(), 21);
  EXPECT_EQ(dragon->getCurOBBName(), "idle");
  EXPECT_EQ(dragon->getCollideCount(), 19);
  EXPECT_NE(dragon->getScheduler(), mainScheduler());
  // The dragon's scheduler gets its time as an update target of the main one. Without that
  // registration its timers and actions would stand still.
  EXPECT_TRUE(mainScheduler()->isUpdateScheduled(dragon->getScheduler()));
  EXPECT_FALSE(dragon->isRootCamera());
  EXPECT_EQ(dragon->getBaseHP(), hero->getHP());
  EXPECT_EQ(dragon->getBaseEN(), hero->getENMax());
  EXPECT_NE(body->getRider(), nullptr);
  EXPECT_TRUE(dragon->isTouchEnabled());
  // Launch points are in battle-layer space, so the holder's offset is added to the node's own
  // position.
  EXPECT_EQ(dragon->getHeadLaunch(), body->GetDragonNode(0)->getPosition() + holder->getPosition());
  EXPECT_EQ(dragon->getBallLaunch(1), dragon->getWeapon(1)->getPosition() + holder->getPosition());
}

TEST_F(BattleDragon, HeadAnchorFollowsTheDragonAndThePearlsGlideAfterIt) {
  world.touchBegan(0, Vec2(100, 100));  // a finger held on the screen: no bob
  dragon->setPosition(260, 300);
  step();
  // The head position follows within one frame, while the pearls need the longer run below to
  // settle.
  EXPECT_EQ(dragon->getDragon()->getHeadPosition(), Vec2(260, 300));
  step(60);
  const Vec2 anchor = dragon->getDragon()->GetDragonNode(0)->getPosition();
  EXPECT_EQ(anchor, Vec2(260, 300));
  // The first pearl comes to rest 20 to the right of the dragon and 50 above it: 260 + 20 and 300
  // + 50. The second settles 50 below.
  EXPECT_NEAR(dragon->getWeapon(0)->getPositionX(), 280.f, 0.01f);
  EXPECT_NEAR(dragon->getWeapon(0)->getPositionY(), 350.f, 0.01f);
  EXPECT_NEAR(dragon->getWeapon(1)->getPositionY(), 250.f, 0.01f);
}

TEST_F(BattleDragon, LiveDragonBobsWhileNothingDragsItAndKeysSteerIt) {
  const Vec2 start = dragon->getPosition();
  step(20);  // 0.5 s of drifting up at 35 units a second
  EXPECT_NEAR(dragon->getPositionY(), start.y + 17.5f, 0.01f);
  EXPECT_EQ(dragon->getDragon()->getHeadPosition(), dragon->getPosition());
  world.keyDown(engine::KeyCode(27));
  step(20);
  // 150 units in 0.5 s is a steering speed of 300 units a second.
  EXPECT_NEAR(dragon->getPositionX(), start.x + 150.f, 0.01f);
  world.keyUp(engine::KeyCode(27));
  // Sets the status alone, without the shake and fall that Dead() starts, so a dragon that stays
  // put here shows that the status stops the bobbing.
  dragon->addStatus(FS_DEAD);
  const Vec2 held = dragon->getPosition();
  step(10);
  EXPECT_EQ(dragon->getPosition(), held);
}

TEST_F(BattleDragon, BulletTimeSlowsTheBattleButNotTheDragonOrItsAdoptedNodes) {
  const float scale = CTDropManager::instance()->m_bullettimeScale;
  const float seconds = CTDropManager::instance()->m_bullettime;
  ASSERT_GT(scale, 0.f);
  ASSERT_LT(scale, 1.f);
  engine::Node* plain = engine::Node::create();
  engine::Node* adopted = engine::Node::create();
  layer->addChild(plain);
  layer->addChild(adopted);
  // Both the scheduler and the action manager are replaced, and before the action starts, so that
  // the action runs on the dragon's clock.
  adopted->setScheduler(dragon->getScheduler());
  adopted->setActionManager(dragon->getActionManager());

  dragon->enterBulletTime();
  EXPECT_TRUE(dragon->isBulletTime());
  EXPECT_FLOAT_EQ(mainScheduler()->getTimeScale(), scale);
  for (engine::Node* n : {static_cast<engine::Node*>(dragon), plain, adopted}) {
    n->runAction(engine::MoveBy::create(1.f, Vec2(100, 0)));
  }
  step(40);  // one second of the frame clock
  // The dragon and the adopted node cover the full 100 units in a second of frames, from x = 200
  // and x = 0. The plain node hangs on the slowed main clock and covers 100 x scale.
  EXPECT_NEAR(dragon->getPositionX(), 300.f, 0.01f);
  EXPECT_NEAR(adopted->getPositionX(), 100.f, 0.01f);
  EXPECT_NEAR(plain->getPositionX(), 100.f * scale, 0.01f);

  // It ends after the table's seconds of the dragon's clock, which is the frame clock.
  step(int(std::lround(seconds * 40.f)) - 41);
  // With N = seconds x 40, rounded, N - 1 frames have passed here and two more make N + 1, so a
  // rounding difference of one frame cannot decide the result.
  EXPECT_TRUE(dragon->isBulletTime());
  step(2);
  EXPECT_FALSE(dragon->isBulletTime());
  EXPECT_FLOAT_EQ(mainScheduler()->getTimeScale(), 1.f);
  // The dragon's clock is fed by the slowed main one yet kept frame pace, so its own scale had to
  // make up the difference. Both must return to 1 together, or the dragon would run at the wrong
  // speed afterwards.
  EXPECT_FLOAT_EQ(dragon->getScheduler()->getTimeScale(), 1.f);
}

TEST_F(BattleDragon, CancellingBulletTimeRestoresBothClocksAtOnce) {
  dragon->enterBulletTime();
  dragon->cancleBulletTime();
  EXPECT_FALSE(dragon->isBulletTime());
  EXPECT_FLOAT_EQ(mainScheduler()->getTimeScale(), 1.f);
  EXPECT_FLOAT_EQ(dragon->getScheduler()->getTimeScale(), 1.f);
  // A timer left behind could cut a later bullet time short.
  EXPECT_FALSE(dragon->isScheduled("endBulletTime"));
}

TEST_F(BattleDragon, LeavingTheStageStopsItsClockAndRestoresTheBattleSpeed) {
  int calls = 0;
  // A timer, a movement, bullet time and the death sequence are all pending when the dragon
  // leaves, so whatever keeps running would show in the checks after the removal.
  dragon->scheduleOnce([&calls](float) { ++calls; }, 0.1f, "probe");
  dragon->runAction(engine::MoveBy::create(1.f, Vec2(100, 0)));
  dragon->enterBulletTime();
  dragon->Dead();
  // Fetched before the removal, so the check below asks about the clock that was running on the
  // stage.
  engine::Scheduler* own = dragon->getScheduler();
  holder->removeChild(dragon);
  EXPECT_FLOAT_EQ(mainScheduler()->getTimeScale(), 1.f);
  EXPECT_FALSE(mainScheduler()->isUpdateScheduled(own));
  EXPECT_EQ(dragon->getDragon(), nullptr);
  EXPECT_EQ(dragon->getWeapon(0), nullptr);
  EXPECT_FALSE(dragon->isTouchEnabled());
  const Vec2 left = dragon->getPosition();
  // Five seconds, well beyond the 0.1 s timer, the 1 s movement and the fall.
  step(200);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(dragon->getPosition(), left);
  EXPECT_FLOAT_EQ(mainScheduler()->getTimeScale(), 1.f);
}

TEST_F(BattleDragon, ReenteringTheStageForgetsADragHeldWhenItLeft) {
  world.touchBegan(0, Vec2(300, 300));
  ASSERT_TRUE(dragon->isTouching());
  // The finger is never lifted, so no touch-end event can clear the drag; leaving and entering
  // again has to do it.
  holder->removeChild(dragon);
  holder->addChild(dragon);
  EXPECT_FALSE(dragon->isTouching());
  // Entering again builds a new body, so the dragon is laid out afresh before its movement is
  // measured.
  dragon->SetDragonPostion(Vec2(200, 240));
  step(20);  // nothing drags it: it bobs again
  EXPECT_GT(dragon->getPositionY(), 240.f + 1.f);
}

TEST_F(BattleDragon, GuidedFirstBattleCannotBeLost) {
  struct {
    bool guidedDone;
    float startShare;
    int delta;
    float endShare;  // of the maximum, before truncation
  } const cases[] = {
      {false, 0.4f, -100000, 0.3f},  // any hit at 40 % leaves 30 %
      {false, 0.3f, -1, 0.3f},       // at the floor hits do nothing
      {false, 0.3f, 50, -1.f},       // healing is not held back (checked below)
      {true, 0.4f, -100000, 0.f},
  };
  const int base = dragon->getBaseHP();
  // Room for the healing case: 30 % of the maximum plus 50 has to stay below the maximum, or the
  // cap would hide the full gain.
  ASSERT_GT(base, 100);
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.startShare << " " << c.delta);
    CUser::instance()->m_guidedBattleDone = false;
    // toHP() takes a change, not a target. The dragon is filled up first and then hurt down to the
    // starting share, which with a maximum of 1000 and 0.4 means a hit of -600.
    dragon->toHP(base);
    const int start = int(c.startShare * float(base));
    dragon->toHP(start - base);
    ASSERT_EQ(dragon->getCurHP(), start);
    CUser::instance()->m_guidedBattleDone = c.guidedDone;
    dragon->toHP(c.delta);
    if (c.endShare < 0.f) {
      EXPECT_EQ(dragon->getCurHP(), start + c.delta);
    } else {
      // The loss is cut to a whole number, so health can end just above the floor but not below
      // it. With a maximum of 1001, 400 - 300.3 = 99.7 becomes a loss of 99 and leaves 301.
      EXPECT_EQ(dragon->getCurHP(), start - int(float(start) - c.endShare * float(base)));
    }
  }
}

TEST_F(BattleDragon, DropAmountsBeyondAnIntFillUpInsteadOfWrapping) {
  dragon->toHP(-dragon->getBaseHP() / 2);
  ASSERT_LT(dragon->getCurHP(), dragon->getBaseHP());
  // 3e9 is above the largest int, 2147483647, and converting such a float to int is undefined in
  // C++. The amount has to be limited first, and here it simply fills the bar.
  dragon->_toDrop(engine::create<CFSDropHP>(nullptr, 3e9f));
  EXPECT_EQ(dragon->getCurHP(), dragon->getBaseHP());
  dragon->_toDrop(engine::create<CFSDropEN>(nullptr, 3e9f));
  EXPECT_FLOAT_EQ(dragon->getENPer(), 1.f);
  EXPECT_FALSE(dragon->isBulletTime()) << "the second drop cancels the bullet time of the first";
}

TEST_F(BattleDragon, ShieldRefusesEveryChange) {
  dragon->addStatus(FS_SHIELD);
  const int before = dragon->getCurHP();
  // The return value tells whether the change was taken.
  EXPECT_FALSE(dragon->toHP(-10));
  EXPECT_EQ(dragon->getCurHP(), before);
}

TEST_F(BattleDragon, EnergyStaysWithinItsMaximum) {
  const int max = dragon->getBaseEN();
  ASSERT_GT(max, 0);
  // toEN() returns false when nothing changes, here because energy is already 0. A gain past the
  // maximum still counts as a change, but once full a further gain does not.
  EXPECT_FALSE(dragon->toEN(-5));
  EXPECT_FLOAT_EQ(dragon->getCurEN(), 0.f);
  EXPECT_TRUE(dragon->toEN(max + 50));
  EXPECT_FLOAT_EQ(dragon->getCurEN(), float(max));
  EXPECT_FLOAT_EQ(dragon->getENPer(), 1.f);
  EXPECT_FALSE(dragon->toEN(1));
}

TEST_F(BattleDragon, DeathShakesFallsAndGreysFromHeadToTail) {
  dragon->setPosition(300, 200);
  const float end = dragon->Dead();
  // From y = 200 down to -340 at 500 units a second takes 1.08 s. With the 0.8 s added the call
  // returns 1.88, slightly after the landing at 0.75 + 1.08 = 1.83 s.
  EXPECT_NEAR(end, (200.f + 340.f) / 500.f + 0.8f, 1e-4f);
  EXPECT_TRUE(dragon->isDead());
  EXPECT_TRUE(dragon->isBulletPaused());

  int lastGrey = 0;
  for (int frame = 1; frame <= 80; ++frame) {
    step();
    const float t = frame * 0.025f;
    const Vec2 p = dragon->getPosition();
    // The dragon rests until 0.4 s, shakes by up to 4 units until 0.6 s, rests again where it
    // stood until 0.75 s and then falls. The 1e-4 margins absorb the float error in t on frames
    // that land on a boundary.
    if (t < 0.4f - 1e-4f || (t > 0.6f + 1e-4f && t <= 0.75f + 1e-4f)) {
      EXPECT_EQ(p, Vec2(300, 200)) << "frame " << frame;
    } else if (t <= 0.6f + 1e-4f) {
      EXPECT_LE(std::fabs(p.x - 300.f), 4.f) << "frame " << frame;
      EXPECT_LE(std::fabs(p.y - 200.f), 4.f) << "frame " << frame;
    } else if (t < 0.75f + 1.08f - 1e-4f) {
      // At frame 50, t is 1.25 and the dragon has fallen for 0.5 s: 200 - 250 = -50.
      EXPECT_NEAR(p.y, 200.f - 500.f * (t - 0.75f), 0.05f) << "frame " << frame;
      EXPECT_FLOAT_EQ(p.x, 300.f);
    } else {
      EXPECT_EQ(p, Vec2(300, -340)) << "frame " << frame;
    }
    const int grey = greyPrefix();
    // Grey may spread but not retreat. As lastGrey starts at 0, this also catches the -1 that
    // stands for a gap.
    ASSERT_GE(grey, lastGrey) << "frame " << frame;
    if (t < 0.3f - 1e-4f) {
      EXPECT_EQ(grey, 0) << "frame " << frame;
    }
    if (t > 0.6f + 1e-4f) {
      EXPECT_EQ(grey, 20) << "frame " << frame;
    }
    DragonHero* body = dragon->getDragon();
    // Limbs turn grey together with the segment they hang on: the corner piece with segment 1, the
    // hands with 3 and 4, the legs with 9 and 10.
    EXPECT_EQ(body->getCorner()->getProgram() != nullptr, grey >= 1) << "frame " << frame;
    EXPECT_EQ(body->getHandR()->getProgram() != nullptr, grey >= 3) << "frame " << frame;
    EXPECT_EQ(body->getHandL()->getProgram() != nullptr, grey >= 4) << "frame " << frame;
    EXPECT_EQ(body->getLegR()->getProgram() != nullptr, grey >= 9) << "frame " << frame;
    EXPECT_EQ(body->getLegL()->getProgram() != nullptr, grey >= 10) << "frame " << frame;
    lastGrey = grey;
  }
  // The head anchor kept to the falling dragon.
  EXPECT_EQ(dragon->getDragon()->getHeadPosition(), Vec2(300, -340));
}

TEST_F(BattleDragon, ReviveKeepsTheBodyAndResetsColoursAndPlace) {
  world.touchBegan(0, Vec2(100, 100));  // a finger held on the screen: no bob
  DragonHero* body = dragon->getDragon();
  dragon->Dead();
  // 0.5 s lies between the first grey at 0.3 s and the start of the fall at 0.75 s.
  step(20);  // part of the body grey, the fall not yet begun
  dragon->Revive();
  EXPECT_FALSE(dragon->isDead());
  EXPECT_TRUE(dragon->isInvincible());
  EXPECT_FALSE(dragon->isBulletPaused());
  EXPECT_EQ(dragon->getDragon(), body);
  EXPECT_EQ(greyPrefix(), 0);
  EXPECT_EQ(body->getHandR()->getProgram(), nullptr);
  // The dragon comes back just left of x = 0 with its tail stretched out 340 units behind it and
  // its pearls already in place, then glides in by 150 units over one second.
  EXPECT_EQ(dragon->getPosition(), Vec2(-10, 240));
  EXPECT_EQ(body->GetDragonNode(20)->getPosition(), Vec2(-10 - 340, 240));
  EXPECT_NEAR(dragon->getWeapon(1)->getPositionX(), -10.f, 1e-4f);
  EXPECT_NEAR(dragon->getWeapon(1)->getPositionY(), 190.f, 1e-4f);
  // These 60 frames run past the moments when the rest of the grey and the fall were due, so a
  // step of the old death sequence still pending would break the height check here or the grey
  // check after the loop.
  for (int frame = 1; frame <= 60; ++frame) {
    step();
    if (frame <= 40) {
      EXPECT_NEAR(dragon->getPositionX(), -10.f + 150.f * frame / 40.f, 0.01f) << frame;
    }
    EXPECT_FLOAT_EQ(dragon->getPositionY(), 240.f) << frame;
  }
  EXPECT_EQ(greyPrefix(), 0);
  // Invincibility after a revival is timed, and three seconds are enough to end it.
  dragon->updateStatus(3.f);
  EXPECT_FALSE(dragon->isInvincible());
}

TEST_F(BattleDragon, BoxesFollowTheirSegmentsInTheBattleLayer) {
  dragon->setPosition(260, 330);
  step(10);
  // Boxes hold the positions of their last update, so they are refreshed before being compared
  // with the segments.
  dragon->updateOBB(0.f);
  for (int i = 0; i < dragon->getCollideCount(); ++i) {
    const CCollideOBB* box = dragon->getCollide(i);
    Vec2 centre;
    // A quarter of each corner adds up to the middle of the box, whatever its rotation.
    for (int c = 0; c < 4; ++c) centre += box->getCorner(c) * 0.25f;
    // A box names its segment by index, and that need not equal its place in the list. The (10, 5)
    // takes the segment from holder space to the battle layer, where boxes live.
    const Vec2 segment = dragon->getDragon()->GetDragonNode(size_t(box->getIndex()))->getPosition() + Vec2(10, 5);
    EXPECT_NEAR(centre.x, segment.x, 0.01f) << "box " << i;
    EXPECT_NEAR(centre.y, segment.y, 0.01f) << "box " << i;
  }
  EXPECT_EQ(dragon->getWeakWorldPosition(), dragon->getCollide(0)->getCenterPoint());
}

TEST_F(BattleDragon, AwakeLookHidesThePearlsAndUsesTheAwakeBoxes) {
  dragon->startAwake();
  EXPECT_TRUE(dragon->isAwake());
  EXPECT_TRUE(dragon->isBulletPaused());
  EXPECT_FALSE(dragon->getWeapon(0)->isVisible());
  EXPECT_EQ(dragon->getCurOBBName(), "awake");
  EXPECT_TRUE(dragon->getDragon()->getGlow(3)->isVisible());
  // Everything the awake look changed has to be undone: pearls, box set, glow and the bullet
  // pause.
  dragon->stopAwake();
  EXPECT_TRUE(dragon->getWeapon(1)->isVisible());
  EXPECT_EQ(dragon->getCurOBBName(), "idle");
  EXPECT_FALSE(dragon->getDragon()->getGlow(3)->isVisible());
  EXPECT_FALSE(dragon->isBulletPaused());
}

// A dragon made from a table record has no owned hero behind it, so health and energy are 0 and
// there is no rider. With no box to take the weak point from, it falls back to (0, 0).
TEST_F(BattleDragon, TableDragonWithoutBoxesHasItsWeakPointAtTheOrigin) {
  CTHero record;
  record.TID = 3;
  record.m_Attr = 2;
  CFSBaseHero* preview = CFSBaseHero::create(&record);
  ASSERT_NE(preview, nullptr);
  holder->addChild(preview);
  EXPECT_EQ(preview->getBaseHP(), 0);
  EXPECT_EQ(preview->getBaseEN(), 0);
  EXPECT_EQ(preview->getDragon()->getType(), DRAGON_ICE);
  EXPECT_EQ(preview->getCollideCount(), 0);
  EXPECT_EQ(preview->getWeakWorldPosition(), Vec2(0, 0));
  EXPECT_EQ(preview->getDragon()->getRider(), nullptr);
  // The record is a local of this test, so the preview leaves the stage while the record still
  // exists.
  holder->removeChild(preview);
}

TEST_F(BattleDragon, HitTintBlinksTheBodyAndLimbsGreyAndBack) {
  // 0.4 s shared by two blinks of two halves each gives 0.1 s, or four frames, per half.
  dragon->_collideHpAnim(0, 0.4f, 2);  // two blinks of 0.1 s down and 0.1 s up
  DragonHero* body = dragon->getDragon();
  step(4);
  EXPECT_EQ(segmentSprite(7)->getColor(), engine::Color3B(100, 100, 100));
  EXPECT_EQ(body->getLegL()->getColor(), engine::Color3B(100, 100, 100));
  step(4);
  EXPECT_EQ(segmentSprite(7)->getColor(), engine::Color3B(255, 255, 255));
  step(4);
  EXPECT_EQ(body->getHandR()->getColor(), engine::Color3B(100, 100, 100));
  step(4);
  EXPECT_EQ(body->getHandR()->getColor(), engine::Color3B(255, 255, 255));
  EXPECT_EQ(segmentSprite(20)->getNumberOfRunningActions(), 0u);
  // The length of a half comes from dividing by the blink count, so a count of 0 has to start no
  // action at all.
  dragon->_collideHpAnim(0, 0.4f, 0);  // no blinks, nothing to divide by
  EXPECT_EQ(segmentSprite(20)->getNumberOfRunningActions(), 0u);
}

TEST_F(BattleDragon, HurtSparksBurstFromTheNeckAndGo) {
  engine::Node* neck = dragon->getDragon()->GetDragonNode(2);
  const size_t before = neck->getChildrenCount();
  dragon->playHurtParticalSystem();
  ASSERT_EQ(neck->getChildrenCount(), before + 1);
  EXPECT_EQ(neck->getChildren().back()->getPosition(), Vec2(-20, 18));
  // Two seconds are enough for the burst to finish and remove itself. Left in place, such nodes
  // would pile up on the neck with each hit.
  step(80);
  EXPECT_EQ(neck->getChildrenCount(), before);
}

TEST_F(BattleDragon, FadesTakeThePearlsAwayAtOnce) {
  dragon->Fade_out(0.5f);
  // Checked before a frame has run: the pearls switch at once, while the body takes the full 0.5
  // s, or 20 frames, to fade.
  EXPECT_FALSE(dragon->getWeapon(0)->isVisible());
  EXPECT_FALSE(dragon->getWeapon(1)->isVisible());
  step(20);
  EXPECT_EQ(segmentSprite(1)->getOpacity(), 0);
  dragon->Fade_in(0.5f);
  EXPECT_TRUE(dragon->getWeapon(0)->isVisible());
  step(20);
  EXPECT_EQ(segmentSprite(1)->getOpacity(), 255);
}

TEST_F(BattleDragon, PauseFreezesTheDragonAndItsPearlsAndResumeEndsADrag) {
  world.touchBegan(0, Vec2(300, 300));
  EXPECT_TRUE(dragon->isTouching());
  dragon->runAction(engine::MoveBy::create(1.f, Vec2(100, 0)));
  dragon->pauseTo(nullptr, 0);
  const Vec2 held = dragon->getPosition();
  const Vec2 pearl = dragon->getWeapon(0)->getPosition();
  // A position set directly still applies during a pause. It gives the pearls a distance to cover,
  // so their standing still proves that they are frozen.
  dragon->setPosition(held + Vec2(0, 80));  // the pearls would glide after it
  step(10);
  EXPECT_EQ(dragon->getPositionX(), held.x);
  EXPECT_EQ(dragon->getWeapon(0)->getPosition(), pearl);
  dragon->resumeTo(nullptr, 0);
  // The finger may have been lifted during the pause, so the drag is dropped, whereas the
  // interrupted movement goes on from where it stopped.
  EXPECT_FALSE(dragon->isTouching());
  step(10);
  EXPECT_GT(dragon->getPositionX(), held.x);
}

namespace {

// An armature of two short movements that do not loop.
const char* kAbsorbArmature = R"({
  "content_scale": 1.0,
  "armature_data": [{"name": "absorb", "strVersion": "1.6.0.0", "version": 1.6, "bone_data": [
    {"name": "glow", "parent": "", "dI": 0, "x": 0, "y": 0, "z": 0, "cX": 1, "cY": 1, "kX": 0, "kY": 0,
     "display_data": [{"name": "glow.png", "displayType": 0, "skin_data": [{"x": 0, "y": 0, "cX": 1, "cY": 1, "kX": 0, "kY": 0}]}]}]}],
  "animation_data": [{"name": "absorb", "mov_data": [
    {"name": "long_xishou", "dr": 4, "lp": false, "to": 0, "sc": 1,
     "mov_bone_data": [{"name": "glow", "frame_data": [{"fi": 0, "dI": 0}, {"fi": 4, "dI": 0}]}]},
    {"name": "idle", "dr": 4, "lp": false, "to": 0, "sc": 1,
     "mov_bone_data": [{"name": "glow", "frame_data": [{"fi": 0, "dI": 0}, {"fi": 4, "dI": 0}]}]}]}],
  "texture_data": [], "config_file_path": [], "config_png_path": []
})";

TEST(DragonArmatureCallback, AnAbsorbingArmatureLeavesWhenItsMovementHasPlayed) {
  testing_support::HeadlessWorld world;
  engine::Scene* scene = engine::Scene::create();
  world.run(scene);
  const std::string file = world.writableDir() + "absorb.ExportJson";
  {
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs(kAbsorbArmature, out);
    // Closing flushes the text to disk, which has to happen before the loader opens the file.
    std::fclose(out);
  }
  ASSERT_TRUE(engine::ArmatureDataManager::instance()->addArmatureFileInfo(file));
  struct Case {
    const char* movement;
    bool leaves;
  } cases[] = {{"long_xishou", true}, {"idle", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.movement);
    engine::Armature* armature = engine::Armature::create("absorb");
    ASSERT_NE(armature, nullptr);
    // Keeps the armature alive after the callback takes it out of the scene, so getParent() below
    // can still be read.
    engine::RefPtr<engine::Armature> kept(armature);
    scene->addChild(armature);
    // The callback is passed without an object, so no dragon is needed. It sees the end of both
    // movements and picks by name which armature to remove.
    armature->getAnimation()->setMovementEventCallFunc(&CFSBaseHero::_backMovementEvent);
    armature->getAnimation()->play(c.movement);
    world.step(2);
    EXPECT_NE(armature->getParent(), nullptr) << "still playing";
    world.step(8);
    EXPECT_EQ(armature->getParent() == nullptr, c.leaves);
  }
  // The manager is shared between tests, so the entry loaded here is dropped again.
  engine::ArmatureDataManager::instance()->clear();
}

}  // namespace

TEST_F(BattleDragon, DropsHealFeedOrPowerUpAndToggleBulletTime) {
  // Makes room below the maximum, so the heal is not capped.
  dragon->toHP(-50);
  const int hp = dragon->getCurHP();
  dragon->_toDrop(engine::create<CFSDropHP>(nullptr, 20.9f));
  EXPECT_EQ(dragon->getCurHP(), hp + 20);  // the amount truncated
  // Every drop flips bullet time, so the expected states alternate on, off, on, off and depend on
  // the order of the four drops.
  EXPECT_TRUE(dragon->isBulletTime());

  const float en = dragon->getCurEN();
  dragon->_toDrop(engine::create<CFSDropEN>(nullptr, 7.f));
  EXPECT_FLOAT_EQ(dragon->getCurEN(), en + 7.f);
  EXPECT_FALSE(dragon->isBulletTime());

  EXPECT_FALSE(dragon->isScheduled("backPE"));
  dragon->_toDrop(engine::create<CFSDropPE>(nullptr));
  EXPECT_TRUE(dragon->isScheduled("backPE"));  // the power-up bullets until the dragon's sidewalk time ends
  EXPECT_TRUE(dragon->isBulletTime());

  // Any other drop only toggles bullet time.
  const int before = dragon->getCurHP();
  dragon->_toDrop(engine::create<CFSDropGold>(nullptr, 5));
  EXPECT_EQ(dragon->getCurHP(), before);
  EXPECT_FALSE(dragon->isBulletTime());
}
