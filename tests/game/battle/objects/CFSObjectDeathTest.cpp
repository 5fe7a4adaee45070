// The death sequence on the headless engine: explosion timing, drops and
// leaving the battle with the holder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CFSDrop.h"
#include "game/data/DropTable.h"
#include "game/services/CThreadAudio.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;
using objects_test::TestObject;

namespace {

// These tests trigger an object's death and step the headless engine frame by frame, checking what
// the field has recorded: deaths reported, particles requested and objects made. An explosion
// expression sets the delays for the drop and for the departure, and the object leaves once the
// later of the two is over. `Death` logs each hook with its frame counted from the explosion, at
// 0.025 seconds a frame. `Drops` replaces the field's factory so that the created drops can be
// inspected, and `ExplosionPictures` writes the image files that the animated explosion loads.
class TestDrop : public CFSDrop {
 public:
  static TestDrop* create(const CTDrop* record) { return engine::create<TestDrop>(record); }
};

class Death : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    object = TestObject::create();
    object->setPosition(Vec2(5, 5));
    // Holder and object position add up to a centre of (105, 205), from which the expected
    // positions below are derived.
    holder = field->addObject(object, Vec2(100, 200));
    object->onHook = [this](const char* hook) {
      hooks.push_back(std::string(hook) + "@" + std::to_string(frame - startFrame));
    };
  }
  void explode(const std::string& exps) {
    object->setExplodeExps(exps);
    // Set before the explosion starts, because the hook subtracts it; a hook fired within the call
    // would then read "@0".
    startFrame = frame;
    object->callExplode();
  }
  // Counts every child of the field, so it is true only when the holder has gone too and no
  // explosion sprite or drop is left.
  bool objectGone() const { return field->getChildrenCount() == 0; }

  TestObject* object = nullptr;
  engine::Node* holder = nullptr;
  std::vector<std::string> hooks;
  int startFrame = 0;
};

}  // namespace

TEST_F(Death, WithoutExplosionTheObjectLeavesOnTheNextFrame) {
  engine::Node* hitEffect = engine::Node::create();
  // The child tagged 101 must go within the explosion call itself, one frame before the object
  // does.
  object->addChild(hitEffect, 0, 101);
  explode("");
  EXPECT_TRUE(object->isDead());
  EXPECT_EQ(object->getChildByTag(101), nullptr);
  EXPECT_FALSE(objectGone());
  // Without a running explosion the battle is told only when the object is removed, so the list is
  // still empty here.
  EXPECT_TRUE(field->dead.empty());
  frames(1);
  EXPECT_TRUE(objectGone());
  EXPECT_EQ(field->dead, std::vector<CFSObject*>{object});
}

TEST_F(Death, DeadBeforeDropWhenTheDropWaitsLonger) {
  // The sound queue is static and outlives a test, so it is reset before its entries are counted.
  CThreadAudio::resetForTests();
  explode("delay_drop(1)delay_dead(0.5)");
  // The battle hears of the death at once, and the death sound is asked for.
  EXPECT_EQ(field->dead.size(), 1u);
  EXPECT_EQ(CThreadAudio::m_effectqueue.size(), 1u);
  EXPECT_EQ(CThreadAudio::m_effectqueue.front(), "sound/mobs_dead.ogg");
  // 0.5 s is 20 frames and 1 s is 40. The dead hook has run by now, but the pending drop still
  // holds the object in the field.
  frames(39);
  EXPECT_EQ(hooks, std::vector<std::string>{"dead@20"});
  EXPECT_FALSE(objectGone());
  frames(1);
  EXPECT_EQ(hooks, (std::vector<std::string>{"dead@20", "drop@40"}));
  EXPECT_TRUE(objectGone());
  // The same object is reported twice, once as the explosion starts and once on removal, so a
  // listener must cope with the repeat.
  EXPECT_EQ(field->dead.size(), 2u);
}

TEST_F(Death, DropBeforeDeadWhenTheDeadWaitsLonger) {
  // The delays come to 20 and 10 frames. The shake would last 40, but without pictures it does not
  // hold the object back.
  explode("delay_dead(0.5)delay_drop(0.25)shake(1,3)");
  frames(20);
  EXPECT_EQ(hooks, (std::vector<std::string>{"drop@10", "dead@20"}));
  EXPECT_TRUE(objectGone());
}

TEST_F(Death, ParticlesAtTheShiftedCentre) {
  // `position` also moves the particle written before it: (105, 205) + (10, 20) + (1, 2) = (116,
  // 227). The second particle waits 0.5 s, or 20 frames, and the one-second death delay keeps the
  // object around until then.
  explode("particle(0,\"particle/a.plist\",1,2)position(10,20)particle(0.5,\"particle/b.plist\",0,0)delay_dead(1)");
  ASSERT_EQ(field->particles.size(), 1u);
  EXPECT_EQ(field->particles[0].file, "particle/a.plist");
  EXPECT_EQ(field->particles[0].point, Vec2(116, 227));
  EXPECT_EQ(field->particles[0].zOrder, 100);
  frames(20);
  ASSERT_EQ(field->particles.size(), 2u);
  EXPECT_EQ(field->particles[1].file, "particle/b.plist");
  EXPECT_EQ(field->particles[1].point, Vec2(115, 225));
}

TEST_F(Death, PausedObjectStopsItsTimers) {
  int ticks = 0;
  object->schedule([&ticks](float) { ++ticks; }, "tick");
  frames(2);
  // The delay of 40 frames keeps the object in the field during the next 10, so the count stops
  // because of the pause and not because the object has left.
  explode("delay_dead(1)");
  frames(10);
  EXPECT_EQ(ticks, 2);
}

class Drops : public Death {
 protected:
  void SetUp() override {
    Death::SetUp();
    record.m_speed = 100.f;
    field->factory = [this](CFSObject*, const std::string& exps) -> CFSObject* {
      // Yields an object that is no `CFSDrop`, for the test of discarded kinds; it is not entered
      // in `drops`.
      if (exps == "notADrop") return TestObject::create();
      TestDrop* drop = TestDrop::create(&record);
      drops.push_back(drop);
      return drop;
    };
    // A fixed seed makes the scatter of positions and speeds the same on every run.
    engine::globalRandom().seed(1234);
  }
  CTDrop record;
  std::vector<TestDrop*> drops;
};

TEST_F(Drops, LaidRowByRowOnAGridAroundTheCentre) {
  // The arguments are probability, count and the expression handed to the factory.
  object->m_dropExps = "drop(1,2,\"dropA\")drop(1,3,\"dropB\")";
  object->_back_drop(Vec2(-999, -999));  // the centre is used, not the point
  EXPECT_EQ(std::count(field->made.begin(), field->made.end(), "dropA"), 2);
  EXPECT_EQ(std::count(field->made.begin(), field->made.end(), "dropB"), 3);
  ASSERT_EQ(drops.size(), 5u);
  const Vec2 centre(105, 205);
  for (int i = 0; i < 5; ++i) {
    // Five drops need a 3 x 3 grid with cells 10 apart, starting one cell below and left of the
    // centre. Drop 3 is column 0 of row 1, at (95, 205). Each axis may stray 2.5 from its cell.
    const Vec2 cell = centre + Vec2(float(i % 3) * 10.f - 10.f, float(i / 3) * 10.f - 10.f);
    const Vec2 at = drops[i]->getCenterPosition();
    EXPECT_LE(std::fabs(at.x - cell.x), 2.5f) << "drop " << i;
    EXPECT_LE(std::fabs(at.y - cell.y), 2.5f) << "drop " << i;
    const float speed = drops[i]->getVelocity().length();
    EXPECT_GE(speed, 90.f - 1e-3f);
    EXPECT_LE(speed, 100.f + 1e-3f);
    EXPECT_NE(drops[i]->getParent(), nullptr);
  }
  // The object's holder plus one child for each of the five drops.
  EXPECT_EQ(field->getChildrenCount(), 6u);
}

TEST_F(Drops, ProbabilityDecidesAndOtherKindsAreDiscarded) {
  // Probability 0 never reaches the factory, and the unknown kind `other` is ignored. "notADrop"
  // is made, so it counts in `made` and in the grid size, but it is not placed in the field.
  object->m_dropExps = "drop(0,4,\"never\")drop(1,1,\"notADrop\")drop(1,1,\"dropA\")other(1,1,\"dropB\")";
  object->_back_drop(Vec2());
  EXPECT_EQ(std::count(field->made.begin(), field->made.end(), "never"), 0);
  EXPECT_EQ(field->made.size(), 2u);
  ASSERT_EQ(drops.size(), 1u);
  // The grid is laid for both entries (2 x 2); the drop sits on one of the two first cells.
  const Vec2 at = drops[0]->getCenterPosition();
  const float nearest = std::min(at.distance(Vec2(100, 200)), at.distance(Vec2(110, 200)));
  // A stray of 2.5 on both axes at once gives the diagonal, about 3.54.
  EXPECT_LE(nearest, 2.5f * std::sqrt(2.f) + 1e-3f);
  EXPECT_EQ(field->getChildrenCount(), 2u);
}

TEST_F(Drops, NothingWithoutDropsOrBattle) {
  object->_back_drop(Vec2());
  EXPECT_TRUE(field->made.empty());
  TestObject* loose = TestObject::create();
  loose->m_dropExps = "drop(1,1,\"dropA\")";
  loose->_back_drop(Vec2());
  EXPECT_TRUE(field->made.empty());
}

TEST_F(Death, RemovalTakesTheHolderAlong) {
  // Keeps the object alive past its removal, since its parent is read afterwards.
  engine::RefPtr heldObject(object);
  object->removeFromParentAndCleanup(true);
  EXPECT_TRUE(objectGone());
  // Still attached to its holder: it is the holder that was taken off the field, not the object
  // off the holder.
  EXPECT_EQ(object->getParent(), holder);
  EXPECT_EQ(field->dead, std::vector<CFSObject*>{object});
}

TEST_F(Death, RemovalOfAPlainChildOrAnObjectOutsideABattle) {
  TestObject* plain = TestObject::create();
  // The qualified call bypasses the field's own adding, so the object becomes a direct child
  // without a holder.
  field->engine::Node::addChild(plain);
  plain->removeFromParentAndCleanup(true);
  EXPECT_EQ(field->getChildrenCount(), 1u);  // only the first object's holder
  EXPECT_EQ(field->dead, std::vector<CFSObject*>{plain});

  engine::Node* looseHolder = engine::Node::create();
  field->engine::Node::addChild(looseHolder);
  engine::Node* inner = engine::Node::create();
  looseHolder->addChild(inner);
  TestObject* deep = TestObject::create();
  inner->addChild(deep);
  // Three levels down, the object is in no battle: only it leaves.
  deep->removeFromParentAndCleanup(true);
  EXPECT_EQ(inner->getChildrenCount(), 0u);
  EXPECT_EQ(looseHolder->getChildrenCount(), 1u);
  // The single entry is the one left by `plain`.
  EXPECT_EQ(field->dead.size(), 1u);  // not told
}

class ExplosionPictures : public Death {
 protected:
  void SetUp() override {
    Death::SetUp();
    for (const char* name : {"fx/boom0.png", "fx/boom1.png"}) {
      engine::Image image;
      image.width = 8;
      image.height = 8;
      image.rgba.assign(8 * 8 * 4, 200);
      // `writeContent` supplies the path, and the PNG then replaces the empty content written
      // there.
      ASSERT_TRUE(image.savePng(world.writeContent(name, "")));
    }
  }
  // The explosion sprite: the field's child that is not a holder.
  engine::Sprite* explosionSprite() const {
    for (engine::Node* child : field->getChildren()) {
      if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
    }
    return nullptr;
  }
};

TEST_F(ExplosionPictures, FramesPlayOnceInTheBattleThenLeave) {
  // The two pictures share 0.5 s, so the sprite is present after 19 frames and gone after 20. The
  // death delay of 80 frames shows that the sprite leaves without the object.
  explode("frames(0.5,\"fx/boom0.png,fx/boom1.png\")delay_dead(2)");
  engine::Sprite* sprite = explosionSprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getLocalZOrder(), 4);
  EXPECT_EQ(sprite->getPosition(), Vec2(105, 205));
  frames(19);
  EXPECT_NE(explosionSprite(), nullptr);
  frames(1);
  EXPECT_EQ(explosionSprite(), nullptr);
  EXPECT_FALSE(objectGone());
}

TEST_F(ExplosionPictures, ShakeLastsTheShorterOfBoth) {
  // The shake ends after 10 frames although the pictures run for 40, and the sprite must then be
  // back exactly at the centre.
  explode("shake(0.25,3)frames(1,\"fx/boom0.png,fx/boom1.png\")");
  engine::Sprite* sprite = explosionSprite();
  ASSERT_NE(sprite, nullptr);
  bool moved = false;
  for (int i = 0; i < 9; ++i) {
    frames(1);
    moved = moved || sprite->getPosition() != Vec2(105, 205);
    // An offset of up to 3 on each axis allows a distance of 3 times the root of 2.
    EXPECT_LE(sprite->getPosition().distance(Vec2(105, 205)), 3.f * std::sqrt(2.f) + 1e-3f);
  }
  EXPECT_TRUE(moved);
  frames(1);
  EXPECT_EQ(sprite->getPosition(), Vec2(105, 205));
}

TEST_F(ExplosionPictures, MissingPictures) {
  // A missing later picture is left out: two frames of a third of the time.
  explode("frames(0.5,\"fx/boom0.png,fx/missing.png,fx/boom1.png\")delay_dead(2)");
  // Each picture keeps its share of 0.5 / 3 s, so two last 0.33 s, or 13.3 frames: still shown
  // after 13, gone after 14.
  frames(13);
  EXPECT_NE(explosionSprite(), nullptr);
  frames(1);
  EXPECT_EQ(explosionSprite(), nullptr);
}

TEST_F(ExplosionPictures, NoPictureWhenTheFirstIsMissing) {
  explode("frames(0.5,\"fx/missing.png,fx/boom0.png\")");
  // The first picture is needed to create the sprite at all; the valid second one does not take
  // its place.
  EXPECT_EQ(explosionSprite(), nullptr);
}

TEST_F(Death, ParticleOnTheObjectNeedsItsFile) {
  object->_playParticle("particle/missing.plist", Vec2(1, 2), true, false);
  EXPECT_EQ(object->getChildrenCount(), 0u);
  EXPECT_TRUE(field->particles.empty());
  object->_playParticle("particle/hit.plist", Vec2(1, 2), true, true);
  ASSERT_EQ(field->particles.size(), 1u);
  // With the last argument true the request goes to the field, and the point is passed on as
  // given, without the object's centre added.
  EXPECT_EQ(field->particles[0].point, Vec2(1, 2));
}
