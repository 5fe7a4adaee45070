// The drops on the battle field frame by frame: bouncing off each edge of the
// battle area while they last, drifting out once their time is up, and
// pushing each other apart.

#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/objects/CFSDrop.h"
#include "game/data/DropTable.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;

namespace {

class DropDrift : public WaitingBattleFixture {
 protected:
  DropDrift() {
    // Drop 1 repels, drop 2 does not; both have a 20 x 20 box and no picture,
    // so their radius is set by the test's content size.
    world.writeContent("xml/drop.xml",
                       "<drop><TID>1</TID><exps>hp(none.png,none.png,10)</exps>"
                       "<CollidesExps>obb(0,0,20,20)</CollidesExps><survivalTime>5</survivalTime>"
                       "<mutualCollide>1</mutualCollide><speed>40</speed></drop>"
                       "<drop><TID>2</TID><exps>hp(none.png,none.png,10)</exps>"
                       "<CollidesExps>obb(0,0,20,20)</CollidesExps><survivalTime>5</survivalTime>"
                       "<mutualCollide>0</mutualCollide><speed>40</speed></drop>");
    CTDropManager::instance()->loadXml("xml/drop.xml");
    const engine::Size area = battle->getBattleContentSize();
    width = area.width;
    height = area.height;
    g = (height - 480.f) * 0.5f;
  }
  CFSDrop* dropAt(const Vec2& p, const Vec2& v, unsigned tid = 1) {
    CFSDrop* drop = CFSDrop::create(tid);
    drop->setContentSize(engine::Size(20, 20));  // radius 10
    drop->setPosition(p);
    drop->setVelocity(v);
    battle->addChild(drop);
    return drop;
  }

  float width = 0.f, height = 0.f, g = 0.f;
};

}  // namespace

TEST_F(DropDrift, BouncesOffEachEdgeAndStaysInside) {
  const float r = 10.f, low = r - g, high = height - g - r;
  struct Case {
    const char* edge;
    Vec2 at, velocity, after;
  };
  const Case cases[] = {
      {"left", {r - 1.f, 240.f}, {-40.f, 0.f}, {40.f, 0.f}},
      {"right", {width - r + 1.f, 240.f}, {40.f, 0.f}, {-40.f, 0.f}},
      {"bottom", {400.f, low - 1.f}, {0.f, -40.f}, {0.f, 40.f}},
      {"top", {400.f, high + 1.f}, {0.f, 40.f}, {0.f, -40.f}},
      {"corner", {r, high}, {-40.f, 40.f}, {40.f, -40.f}},
      {"middle", {300.f, 300.f}, {30.f, -20.f}, {30.f, -20.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    CFSDrop* drop = dropAt(c.at, c.velocity);
    world.step();
    EXPECT_EQ(drop->getVelocity(), c.after);
    const Vec2 p = drop->getCenterPosition();
    EXPECT_GE(p.x, r);
    EXPECT_LE(p.x, width - r);
    EXPECT_GE(p.y, low);
    EXPECT_LE(p.y, high);
    EXPECT_FLOAT_EQ(drop->getSurvivalTime(), 5.f - 0.025f);
    drop->removeFromParentAndCleanup(true);
  }
}

TEST_F(DropDrift, OnceItsTimeIsUpItDriftsStraightOutAndLeaves) {
  CFSDrop* drop = dropAt(Vec2(790, 240), Vec2(400, 0));
  engine::RefPtr heldDrop(drop);
  drop->setSurvivalTime(0.01f);
  world.step();
  EXPECT_EQ(drop->getSurvivalTime(), 0.f);
  // No bounce off the right edge: it moved on by 10 points.
  EXPECT_FLOAT_EQ(drop->getCenterPosition().x, 800.f);
  EXPECT_EQ(drop->getVelocity(), Vec2(400, 0));
  // Removed once its centre is five radii (50) outside the screen.
  int frames = 0;
  while (drop->getParent() && frames < 20) {
    world.step();
    ++frames;
  }
  EXPECT_EQ(drop->getParent(), nullptr);
  // 810 ... 850 and 860 are reached in six frames; the seventh finds it outside.
  EXPECT_EQ(frames, 7);
}

TEST_F(DropDrift, OverlappingDropsThatRepelPushEachOtherApart) {
  CFSDrop* a = dropAt(Vec2(400, 300), Vec2());
  CFSDrop* b = dropAt(Vec2(410, 300), Vec2(5, 5));
  CFSDrop* plain = dropAt(Vec2(405, 300), Vec2(1, 0), 2);
  world.step();
  // 1.2 times the first one's base speed, along the line between them.
  EXPECT_EQ(a->getVelocity(), Vec2(-48, 0));
  EXPECT_EQ(b->getVelocity(), Vec2(48, 0));
  EXPECT_EQ(plain->getVelocity(), Vec2(1, 0));
}

TEST_F(DropDrift, DropsOnOneCentrePartAlongAFixedDirection) {
  CFSDrop* a = dropAt(Vec2(400, 300), Vec2());
  CFSDrop* b = dropAt(Vec2(400, 300), Vec2());
  world.step();
  EXPECT_FALSE(std::isnan(a->getVelocity().x) || std::isnan(a->getVelocity().y));
  EXPECT_FLOAT_EQ(std::hypot(a->getVelocity().x, a->getVelocity().y), 48.f);
  EXPECT_EQ(b->getVelocity(), Vec2(-a->getVelocity().x, -a->getVelocity().y));
}

TEST_F(DropDrift, ADropOnItsPickUpFlightIsLeftAlone) {
  CFSDrop* drop = dropAt(Vec2(10, 240), Vec2(-40, 0));
  drop->setDrifting(false);
  world.step();
  EXPECT_EQ(drop->getVelocity(), Vec2(-40, 0));
  EXPECT_EQ(drop->getCenterPosition(), Vec2(10, 240));
  EXPECT_FLOAT_EQ(drop->getSurvivalTime(), 5.f);
}
