// The light beam on a small battle field: growth, its tile rows and their
// leapfrog, and the options of its bodies.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/CLightLine.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

class LightLine : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    objects_test::writePicture(world, "tile.png", 64, 8);
    objects_test::writePicture(world, "glow.png", 50, 10);
  }
  CLightLine* beam(float length, const std::string& exps, float speed) {
    CLightLine* line = CLightLine::create(length, exps, speed, true);
    field->addChild(line);
    return line;
  }
  // The right end of the rows of body i, in the beam's own coordinates.
  static float rowsEnd(const CLightLine* line, size_t i) {
    const CLightLine::_SLight& body = line->getBody(i);
    return std::max(body.m_rowA->getPositionX(), body.m_rowB->getPositionX()) + body.m_span;
  }
};

}  // namespace

TEST_F(LightLine, GrowsAtItsSpeedOrIsFullAtOnce) {
  struct Case {
    float speed;
    int frames;
    float length;
  };
  const Case cases[] = {{600.f, 0, 0.f}, {600.f, 10, 150.f}, {600.f, 20, 300.f}, {600.f, 30, 300.f},
                        {0.f, 0, 300.f}, {0.f, 5, 300.f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << " after " << c.frames);
    CLightLine* line = beam(300.f, "body(tile.png,\"\")", c.speed);
    frames(c.frames);
    EXPECT_FLOAT_EQ(line->getCurLength(), c.length);
    if (c.frames > 0) {
      EXPECT_FLOAT_EQ(line->getStencil()->getScaleX(), c.length / 300.f);
    }
    line->removeFromParent();
  }
}

TEST_F(LightLine, TilesCoverTheLengthTwiceOver) {
  CLightLine* line = beam(300.f, "body(tile.png,\"\")body(tile.png,\"\")", 600.f);
  ASSERT_EQ(line->getBodyCount(), 2u);
  const CLightLine::_SLight& body = line->getBody(0);
  EXPECT_EQ(body.m_tilesA.size(), 5u);
  EXPECT_EQ(body.m_tilesB.size(), 5u);
  EXPECT_FLOAT_EQ(body.m_span, 320.f);
  EXPECT_FLOAT_EQ(body.m_rowA->getPositionX(), -320.f);
  EXPECT_FLOAT_EQ(body.m_rowB->getPositionX(), -640.f);
  EXPECT_FLOAT_EQ(body.m_tilesA[4]->getPositionX(), 256.f);
  EXPECT_FLOAT_EQ(line->getLingtScaleY(5), 1.f);
  EXPECT_FLOAT_EQ(line->getFadeDuration(5), 0.f);
}

TEST_F(LightLine, RowsReachTheTipWhileGrowingAndLeapfrogWhileScrolling) {
  for (const char* exps : {"body(tile.png,\"\")", "body(tile.png,\"go(500)\")"}) {
    SCOPED_TRACE(exps);
    CLightLine* line = beam(300.f, exps, 200.f);
    int jumps = 0;
    bool toggle = line->getBody(0).m_toggle;
    for (int i = 0; i < 120; ++i) {
      frames(1);
      EXPECT_GE(rowsEnd(line, 0) + 0.001f, line->getCurLength());
      const CLightLine::_SLight& body = line->getBody(0);
      if (body.m_toggle != toggle) ++jumps;
      toggle = body.m_toggle;
      // Neither row ever starts right of the beam's start.
      EXPECT_LE(std::min(body.m_rowA->getPositionX(), body.m_rowB->getPositionX()), 0.001f);
    }
    // Growing alone moves the rows by the 300 points of growth, less than one
    // span; 500 points a second for 3 s make them leapfrog once per 320 points.
    if (std::string(exps).find("go") == std::string::npos) {
      EXPECT_EQ(jumps, 0);
    } else {
      EXPECT_EQ(jumps, 4);
    }
    line->removeFromParent();
  }
}

TEST_F(LightLine, BackScaleTakesEffectOnceAtFullLength) {
  CLightLine* line = beam(300.f, "body(tile.png,\"scale_h(2)back_scale_h(0.1,0.5)\")", 600.f);
  EXPECT_FLOAT_EQ(line->getLingtScaleY(0), 2.f);
  frames(19);
  EXPECT_FLOAT_EQ(line->getLingtScaleY(0), 2.f);
  frames(8);
  EXPECT_FLOAT_EQ(line->getLingtScaleY(0), 0.5f);
  EXPECT_FALSE(line->getBody(0).m_backPending);
  line->getBody(0).m_root->setScaleY(1.f);
  frames(10);
  EXPECT_FLOAT_EQ(line->getLingtScaleY(0), 1.f);
}

TEST_F(LightLine, MirrorFadeAndCoarctRunForEver) {
  CLightLine* line = beam(300.f, "body(tile.png,\"mirror(0.1)fade(0.5)coarct(1,1.5,0.5)\")", 0.f);
  const CLightLine::_SLight& body = line->getBody(0);
  EXPECT_FLOAT_EQ(line->getFadeDuration(0), 0.5f);
  EXPECT_EQ(body.m_tilesB[0]->getOpacity(), 0);
  float lowest = 2.f;
  bool flipped = false, back = false;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    lowest = std::min(lowest, body.m_root->getScaleY());
    if (body.m_root->getRotationSkewX() == 180.f) flipped = true;
    if (flipped && body.m_root->getRotationSkewX() == 0.f) back = true;
  }
  EXPECT_TRUE(flipped);
  EXPECT_TRUE(back);
  EXPECT_NEAR(lowest, 0.5f, 0.01f);
  EXPECT_EQ(body.m_tilesA[0]->getOpacity(), 255);
}

TEST_F(LightLine, GlowSpansTheLengthAndAMissingTextureMakesNoBody) {
  CLightLine* line = beam(300.f, "body(missing.png,\"go(100)\")light(glow.png,0.8)", 0.f);
  EXPECT_EQ(line->getBodyCount(), 0u);
  EXPECT_FLOAT_EQ(line->getCurLength(), 300.f);
  frames(3);  // nothing to scroll, nothing divides by a zero span
  engine::Sprite* glow = nullptr;
  for (engine::Node* clip : line->getChildren())
    for (engine::Node* child : clip->getChildren())
      if (auto* s = dynamic_cast<engine::Sprite*>(child)) glow = s;
  ASSERT_NE(glow, nullptr);
  EXPECT_FLOAT_EQ(glow->getScaleX(), 6.f);
  EXPECT_FLOAT_EQ(glow->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(glow->getPositionX(), 150.f);
}

// A beam turned by whole quarter turns (a laser gun's ports point back at 180,
// a net's upright lines stand at 90 or 270) lies square to the screen, so its
// grown part is cut from its tiles without the stencil; turned by any other
// angle it keeps the stencil. Growing, scrolling and at full length alike.
TEST_F(LightLine, AQuarterTurnedBeamIsCutWithoutTheStencil) {
  struct Case {
    float turn;
    unsigned stencilGroups;
  };
  const Case cases[] = {{0.f, 0u}, {90.f, 0u}, {180.f, 0u}, {270.f, 0u}, {-90.f, 0u}, {45.f, 1u}, {179.f, 1u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turn);
    engine::Node* port = engine::Node::create();
    port->setPosition(400.f, 240.f);
    port->setRotation(c.turn);
    field->addChild(port);
    CLightLine* line = CLightLine::create(500.f, "body(tile.png,\"go(300)\")light(glow.png,1.2)", 900.f, true);
    line->setPosition(280.f, 7.f);
    port->addChild(line);
    for (int frame = 0; frame < 30; ++frame) {
      frames(1);
      EXPECT_EQ(world.renderer().getFrameStats().stencilGroups, c.stencilGroups) << "frame " << frame;
      EXPECT_GT(world.renderer().getFrameStats().drawCalls, 0u);
    }
    EXPECT_FLOAT_EQ(line->getCurLength(), 500.f);
    port->removeFromParent();
  }
}
