// The barriers on a small battle field: damage and death, the warning that
// launches a meteor, the meteor's dust and the turret's sweep.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/ArmatureAnimation.h"
#include "game/battle/objects/CFSEmitter.h"
#include "game/battle/objects/CFSMeteo.h"
#include "game/battle/objects/CFSNeedle.h"
#include "game/battle/objects/CFSSoil.h"
#include "game/battle/objects/CWarnMeteo.h"
#include "game/data/BarrierTable.h"
#include "game/data/Singleton.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

const char* const kBarrierXml =
    "<meteo><TID>1</TID><TextureFilePath>m.png</TextureFilePath><Size>64,64</Size>"
    "<CollidesExps>obb(0,0,56,56)</CollidesExps><Hurt>30</Hurt><Dust>dust.png</Dust></meteo>"
    "<warnMeteo><TID>1</TID><MarkTexture>mark.png</MarkTexture><LineTexture>line.png</LineTexture>"
    "<expsWarnLinked>blinkGo(1,3)delayTime(2)meteoGo(\"barrier_meteo(1)\")</expsWarnLinked></warnMeteo>"
    "<needle><TID>1</TID><TextureFilePath>n.png</TextureFilePath><HP>1</HP><Hurt>15</Hurt><Score>100</Score>"
    "<CollidesExps>obb(0,0,40,40)</CollidesExps></needle>"
    "<needle><TID>2</TID><TextureFilePath>n.png</TextureFilePath><HP>10</HP></needle>"
    "<emitter><TID>1</TID><RevolveScope>120~240</RevolveScope><SeekRevolveSpeed>40</SeekRevolveSpeed>"
    "<LockRevolveSpeed>400</LockRevolveSpeed><Clockwise>1</Clockwise><AttackProbability>1</AttackProbability>"
    "</emitter>";

class Barriers : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    engine::globalRandom().seed(11);
    world.writeContent("xml/barrier.xml", kBarrierXml);
    ASSERT_TRUE(CTBarrierManager::instance()->loadXml("xml/barrier.xml"));
    objects_test::writePicture(world, "m.png", 64, 64);
    objects_test::writePicture(world, "dust.png", 8, 8);
    objects_test::writePicture(world, "mark.png", 40, 20);
    objects_test::writePicture(world, "line.png", 100, 4);
    objects_test::writePicture(world, "n.png", 48, 48);
    field->factory = [](CFSObject*, const std::string& exps) -> CFSObject* {
      return exps == "barrier_meteo(1)" ? CFSMeteo::create(1) : nullptr;
    };
  }
  void TearDown() override { resetSingletons(); }

  // The sprites on the field that are not objects' holders (dust puffs).
  int looseSprites() const {
    return int(std::count_if(field->getChildren().begin(), field->getChildren().end(),
                             [](engine::Node* n) { return dynamic_cast<engine::Sprite*>(n) != nullptr; }));
  }
};

}  // namespace

TEST_F(Barriers, MissingRecordsMakeNothing) {
  EXPECT_EQ(CFSMeteo::create(9), nullptr);
  EXPECT_EQ(CWarnMeteo::create(9), nullptr);
  EXPECT_EQ(CFSNeedle::create(9), nullptr);
}

TEST_F(Barriers, DamageAsATable) {
  struct Case {
    const char* name;
    unsigned needle;
    bool shield;
    int firstHit;
    bool firstChanged;
    int hpAfter;
    bool dead;
  };
  const Case cases[] = {
      {"shield refuses", 1, true, -5, false, 1, false},
      {"killing hit", 1, false, -5, true, 0, true},
      {"hit that leaves some", 2, false, -3, true, 7, false},
      {"nothing to take", 2, false, 0, false, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CFSNeedle* needle = CFSNeedle::create(c.needle);
    ASSERT_NE(needle, nullptr);
    field->addObject(needle, Vec2(400, 240));
    if (c.shield) needle->addStatus(FS_SHIELD);
    EXPECT_EQ(needle->toHP(c.firstHit), c.firstChanged);
    EXPECT_EQ(needle->getCurHP(), c.hpAfter);
    EXPECT_EQ(needle->isDead(), c.dead);
    if (c.dead) {
      // A second hit after death changes nothing.
      EXPECT_FALSE(needle->toHP(-5));
      EXPECT_EQ(needle->getCurHP(), 0);
    }
  }
  // The dead one left the field with its holder on the next frame; the others stay.
  frames(1);
  EXPECT_EQ(field->dead.size(), 1u);
  EXPECT_EQ(field->getChildrenCount(), 3u);
}

TEST_F(Barriers, NeedleIsAimedAtOnlyInsideTheAreaAndWithHitPoints) {
  CFSNeedle* inside = CFSNeedle::create(1);
  CFSNeedle* outside = CFSNeedle::create(1);
  field->addObject(inside, Vec2(400, 240));
  field->addObject(outside, Vec2(2000, 240));
  EXPECT_TRUE(inside->canHeroAtkTo());
  EXPECT_FALSE(outside->canHeroAtkTo());
  EXPECT_EQ(inside->getContentSize().width, 48.f);
}

class Warning : public Barriers {
 protected:
  void SetUp() override {
    Barriers::SetUp();
    warn = CWarnMeteo::create(1);
    ASSERT_NE(warn, nullptr);
    warn->m_moveSpeed = 200.f;
    warn->setInit(Vec2(0, 0));
    warn->setPositionOut(Vec2(500, 100));  // only the height follows
    field->addObject(warn);
    warnId = warn->getObjectId();
  }
  CFSMeteo* meteo() const { return dynamic_cast<CFSMeteo*>(field->findFSObject(warn->getMeteoId())); }

  CWarnMeteo* warn = nullptr;
  unsigned warnId = 0;
};

TEST_F(Warning, BlinksThenWaitsThenLaunchesTheMeteorLevelWithTheMarker) {
  EXPECT_EQ(warn->getPosition(), Vec2(0, 100));
  engine::Sprite* marker = warn->getMarker();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->getPosition(), Vec2(800 - 20, 0));
  // The line reaches across the field and one meteor more.
  ASSERT_NE(warn->getLine(), nullptr);
  EXPECT_FLOAT_EQ(warn->getLine()->getScaleX(), (800.f + 64.f) / 100.f);
  EXPECT_NE(marker->getActionByTag(CWarnMeteo::kMarkActionTag), nullptr);

  // Three blinks a second: the marker goes dark three times before the second blink cycle.
  int darkenings = 0;
  bool shown = marker->isVisible();
  for (int i = 0; i < 39; ++i) {
    frames(1);
    if (shown && !marker->isVisible()) ++darkenings;
    shown = marker->isVisible();
  }
  EXPECT_EQ(darkenings, 3);

  // The wait of 2 s: nothing is made before it ends.
  frames(40);
  EXPECT_TRUE(field->made.empty());
  frames(2);
  ASSERT_EQ(field->made, std::vector<std::string>{"barrier_meteo(1)"});
  ASSERT_NE(meteo(), nullptr);
  EXPECT_EQ(field->placed, std::vector<std::string>{""});
  EXPECT_FLOAT_EQ(meteo()->getCenterPosition().x, 800.f + 64.f);
  EXPECT_FLOAT_EQ(meteo()->getCenterPosition().y, 100.f);
  EXPECT_FLOAT_EQ(meteo()->m_moveSpeed, 200.f);
}

TEST_F(Warning, MarkerLeavesOnceTheMeteorHasPassedIt) {
  frames(81);
  CFSMeteo* m = meteo();
  ASSERT_NE(m, nullptr);
  engine::Node* holder = m->getParent();
  // 0.3 marker widths short of the marker's x (780): still there.
  holder->setPositionX(780.f - 11.f - m->getPositionX());
  frames(1);
  EXPECT_NE(field->findFSObject(warnId), nullptr);
  holder->setPositionX(780.f - 12.f - m->getPositionX());
  frames(1);
  EXPECT_EQ(field->findFSObject(warnId), nullptr);
  EXPECT_NE(field->findFSObject(m->getObjectId()), nullptr);
}

TEST_F(Warning, AMeteorRemovedFirstTakesTheMarker) {
  frames(81);
  ASSERT_NE(meteo(), nullptr);
  meteo()->removeFromParentAndCleanup(true);
  EXPECT_EQ(field->findFSObject(warnId), nullptr);
  EXPECT_EQ(field->dead.size(), 2u);
}

TEST_F(Warning, MarkerWhoseMeteorIsGoneRemovesItself) {
  frames(81);
  ASSERT_NE(meteo(), nullptr);
  // Gone without its own removal running (the battle cleared its holder).
  field->removeChild(meteo()->getParent(), true);
  frames(1);
  EXPECT_EQ(field->findFSObject(warnId), nullptr);
}

TEST_F(Barriers, DustPuffsFollowTheDrift) {
  struct Case {
    float drift;  // per frame
    int frames;
    int puffsAtLeast, puffsAtMost;
  };
  // 100 points in one step: exactly one puff; 30 a frame for 10 frames (300
  // points): one puff per 60 to 90 points.
  const Case cases[] = {{100.f, 1, 1, 1}, {0.f, 20, 0, 0}, {30.f, 10, 3, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drift);
    CFSMeteo* m = CFSMeteo::create(1);
    field->addObject(m, Vec2(400, 240));
    const int before = looseSprites();
    for (int i = 0; i < c.frames; ++i) {
      m->recordSceneMove(c.drift);
      frames(1);
    }
    const int puffs = looseSprites() - before;
    EXPECT_GE(puffs, c.puffsAtLeast);
    EXPECT_LE(puffs, c.puffsAtMost);
    m->removeFromParentAndCleanup(true);
    frames(40);  // the puffs fade and go
    EXPECT_EQ(looseSprites(), 0);
  }
}

TEST_F(Barriers, DustBandsTakeBothHalvesInEitherOrder) {
  CFSMeteo* m = CFSMeteo::create(1);
  field->addObject(m, Vec2(400, 240));
  const auto& ranges = m->getDustRanges();
  ASSERT_EQ(ranges.size(), 10u);
  const bool downFirst = ranges[0].second < 0.f;
  EXPECT_EQ(ranges[downFirst ? 4 : 9], std::make_pair(-20.f, -15.f));
  EXPECT_EQ(ranges[downFirst ? 5 : 0], std::make_pair(0.f, 5.f));
  // A puff lands inside the band it used.
  m->recordSceneMove(100.f);
  frames(1);
  for (engine::Node* n : field->getChildren()) {
    if (!dynamic_cast<engine::Sprite*>(n)) continue;
    const float dy = n->getPositionY() - 240.f;
    EXPECT_GE(std::max(dy, 0.f) + std::min(dy, 0.f), std::min(ranges[0].first, ranges[0].second));
    EXPECT_LE(dy, std::max(ranges[0].first, ranges[0].second));
  }
}

class Turret : public Barriers {
 protected:
  void SetUp() override {
    Barriers::SetUp();
    hero = objects_test::TestObject::create();
    hero->addCollide("obb(0,0,10,10)", "idle", 0, false, Vec2(0.5f, 0.5f));
    field->addObject(hero);
    field->hero = hero;
    turret = CFSEmitter::create();
    field->addObject(turret);
  }
  // Puts the middle of the lower edge of the dragon's box, the point the turret aims at, at p.
  void heroAt(const Vec2& p) {
    hero->setPosition(p + Vec2(0, 5));
    hero->updateOBB(0.f);
  }

  objects_test::TestObject* hero = nullptr;
  CFSEmitter* turret = nullptr;
};

TEST_F(Turret, SweepsClockwiseAndFlipsAtTheScopeEnd) {
  field->heroInView = false;
  EXPECT_FLOAT_EQ(turret->getCurAngle(), 120.f);
  EXPECT_TRUE(turret->isClockwise());
  // 40 degrees a second: the 120 degrees to the maximum take 3 s.
  int frame = 0;
  for (; frame < 130 && turret->getCurAngle() < 240.f; ++frame) {
    EXPECT_TRUE(turret->isClockwise());
    frames(1);
  }
  EXPECT_NEAR(frame, 120, 2);
  EXPECT_FLOAT_EQ(turret->getCurAngle(), 240.f);
  EXPECT_FALSE(turret->isClockwise());
  // From now on it turns back.
  const float r = turret->getRotationNow();
  frames(1);
  EXPECT_LT(turret->getRotationNow(), r);
}

TEST_F(Turret, LocksOnTheDragonAttacksAndSweepsOnWhenTheAttackEnds) {
  // The dragon straight to the right of the mount point: 90 + 90 = 180 degrees.
  heroAt(Vec2(300, 300) + Vec2(200, 0));
  // Sweeping from 120 at 40 a second, the target comes within a step in about 1.5 s.
  bool locked = false;
  int frame = 0;
  for (; frame < 80 && !locked; ++frame) {
    frames(1);
    locked = turret->isLocked();
  }
  ASSERT_TRUE(locked);
  EXPECT_NEAR(frame, 60, 2);
  EXPECT_FLOAT_EQ(turret->getRotationNow(), 180.f);
  // Attack chance 1: the update stops, so the turret holds still.
  frames(10);
  EXPECT_FLOAT_EQ(turret->getRotationNow(), 180.f);
  // The end of any other movement changes nothing; the end of "attack" restarts it.
  heroAt(Vec2(300, 300) + Vec2(0, -200));
  turret->_backMovementEvent(nullptr, engine::MovementEventType::COMPLETE, "idle");
  frames(2);
  EXPECT_FLOAT_EQ(turret->getRotationNow(), 180.f);
  turret->_backMovementEvent(nullptr, engine::MovementEventType::COMPLETE, "attack");
  frames(1);
  EXPECT_NE(turret->getRotationNow(), 180.f);
}

TEST_F(Turret, ADragonOnTheMountPointLeavesTheAngleAlone) {
  heroAt(Vec2(300, 300));
  const float r = turret->getRotationNow();
  frames(5);
  EXPECT_FLOAT_EQ(turret->getRotationNow(), r);
  EXPECT_FALSE(turret->isLocked());
}

TEST_F(Barriers, SoilTakesOnlyTheTouchesThatBeginOnItsPicture) {
  objects_test::writePicture(world, "logo.png", 120, 72);
  // A listener under the soil, as the dragon's steering is: it sees what the soil leaves.
  engine::Node* below = engine::Node::create();
  field->addChild(below, -5);
  std::vector<engine::Vec2> reached;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&reached](engine::Touch* touch, engine::Event*) {
    reached.push_back(touch->getLocation());
    return false;
  };
  below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
  CFSSoil* soil = CFSSoil::create();
  field->addObject(soil, Vec2(400, 240));
  ASSERT_NE(soil->getChildByTag(CFSSoil::kPictureTag), nullptr);

  struct Case {
    Vec2 at;
    bool onPicture;
  };
  const Case cases[] = {{{400, 240}, true}, {{345, 210}, true}, {{455, 270}, true},
                        {{330, 240}, false}, {{400, 290}, false}, {{100, 100}, false}};
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
    reached.clear();
    world.touchBegan(id, c.at);
    world.touchEnded(id, c.at);
    ++id;
    EXPECT_EQ(reached.empty(), c.onPicture);
  }
  // Gone from the battle, it takes nothing.
  soil->removeFromParentAndCleanup(true);
  reached.clear();
  world.touchBegan(id, Vec2(400, 240));
  world.touchEnded(id, Vec2(400, 240));
  EXPECT_EQ(reached.size(), 1u);
}

TEST_F(Warning, ShakeGoShakesTheMarkerUnderTheSameTag) {
  world.writeContent("xml/barrier2.xml",
                     "<warnMeteo><TID>5</TID><MarkTexture>mark.png</MarkTexture><LineTexture>line.png</LineTexture>"
                     "<expsWarnLinked>blinkGo(1,3)shakeGo(0.2,6)unknown(1)delayTime(0.5)meteoGo(\"barrier_meteo(1)\")"
                     "</expsWarnLinked></warnMeteo>");
  ASSERT_TRUE(CTBarrierManager::instance()->loadXml("xml/barrier2.xml"));
  CWarnMeteo* shaken = CWarnMeteo::create(5);
  ASSERT_NE(shaken, nullptr);
  field->addObject(shaken);
  engine::Sprite* marker = shaken->getMarker();
  ASSERT_NE(marker, nullptr);
  // The shake replaced the blink: one action under the tag, and the marker keeps showing.
  EXPECT_NE(marker->getActionByTag(CWarnMeteo::kMarkActionTag), nullptr);
  const Vec2 home = marker->getPosition();
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    frames(1);
    EXPECT_TRUE(marker->isVisible());
    moved = moved || marker->getPosition() != home;
  }
  EXPECT_TRUE(moved);
  frames(12);
  EXPECT_EQ(field->made.back(), "barrier_meteo(1)");
}
