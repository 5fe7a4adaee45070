// The jittered beam's mesh and its buffer: growth per frame, the segments and
// their texture bands, the exact tip, rebuilding only when asked, the draw
// command, and what the beam does with bad settings.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/RefPtr.h"
#include "engine/render/Mesh.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "game/battle/objects/VertexVector.h"
#include "game/battle/objects/WaveFragment.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

TEST(VertexVectorTest, GrowsByWholeStepsAndOffsetsIndices) {
  VertexVector buffer(true, 1, 2);
  ASSERT_TRUE(buffer.init());
  EXPECT_EQ(buffer.vertexCapacity(), 4u);
  EXPECT_EQ(buffer.indexCapacity(), 6u);
  LineVertex quad[4];
  quad[3].x = 7.f;
  const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
  ASSERT_TRUE(buffer.add(quad, 4, indices, 6));
  ASSERT_TRUE(buffer.add(quad, 4, indices, 6));
  // One quad over: two more quads of room.
  EXPECT_EQ(buffer.vertexCapacity(), 12u);
  EXPECT_EQ(buffer.indexCapacity(), 18u);
  EXPECT_EQ(buffer.indices()[6], 4u);
  EXPECT_EQ(buffer.indices()[11], 7u);
  EXPECT_FLOAT_EQ(buffer.vertices()[7].x, 7.f);  // the old contents survive the growth
  buffer.clear();
  EXPECT_EQ(buffer.vertexCount(), 0u);
  EXPECT_EQ(buffer.vertexCapacity(), 12u);

  VertexVector fixed(true, 1, 0);
  ASSERT_TRUE(fixed.init());
  EXPECT_TRUE(fixed.add(quad, 4, indices, 6));
  EXPECT_FALSE(fixed.add(quad, 4, indices, 6));
  EXPECT_EQ(fixed.vertexCount(), 4u);
  EXPECT_EQ(fixed.indexCount(), 6u);
}

class BeamMesh : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    objects_test::writePicture(world, "band.png", 16, 64);
  }
  WaveFragment* beam(float total, float step, float growth, bool withTexture = true) {
    WaveFragment* w = WaveFragment::create();
    if (withTexture) w->setTextureName("band.png");
    w->m_stepLength = step;
    w->m_width = 10.f;
    w->setTotalLenth(total);
    w->setShootSpeed(growth);
    w->setAmplitude(4.f);
    field->addChild(w);
    return w;
  }
  const engine::HeadlessRenderer::Draw* meshDraw() const {
    for (const auto& d : world.renderer().getDraws())
      if (d.kind == engine::HeadlessRenderer::Draw::Kind::Mesh) return &d;
    return nullptr;
  }
  size_t quads(const WaveFragment* w) const { return w->getVertices()->vertexCount() / 4; }
};

TEST_F(BeamMesh, GrowsByItsSpeedEachFrameUpToItsLength) {
  WaveFragment* w = beam(200.f, 2.f, 0.5f);
  EXPECT_FLOAT_EQ(w->getShotSteps(), 0.f);
  EXPECT_EQ(meshDraw(), nullptr);  // nothing to show before the first update
  frames(1);
  EXPECT_FLOAT_EQ(w->getShotSteps(), 0.5f);
  w->m_dirty = true;
  frames(1);  // the draw of this frame rebuilds: one and a half steps now
  EXPECT_FLOAT_EQ(w->getShotSteps(), 1.f);
  frames(210);
  EXPECT_FLOAT_EQ(w->getShotSteps(), 100.f);
  EXPECT_NEAR(w->getUVOffset(), 0.1f * 212.f, 0.01f);
}

TEST_F(BeamMesh, BoltOfFullSegmentsEndsExactlyOnItsAxis) {
  WaveFragment* w = beam(100.f, 48.f, 0.f);
  w->setAngle(90.f);
  w->m_regenerate = true;
  frames(1);
  ASSERT_NE(w->getMesh(), nullptr);
  EXPECT_EQ(quads(w), 3u);  // two full segments and 0.083 of one
  EXPECT_NEAR(w->getEnd().x, 0.f, 1e-4f);
  EXPECT_NEAR(w->getEnd().y, 100.f, 1e-4f);
  const LineVertex* v = w->getVertices()->vertices();
  // Texture bands of a 64-pixel picture over 48-point steps: 1.333 steps per picture.
  const float texSteps = 64.f / 48.f;
  EXPECT_NEAR(v[8 + 1].v - v[8].v, (100.f / 48.f - 2.f) / texSteps, 1e-4f);
  const auto* draw = meshDraw();
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->vertexCount, 12u);
  EXPECT_EQ(draw->indexCount, 18u);
  EXPECT_EQ(draw->blendFunc, engine::BlendFunc::additive());
  EXPECT_EQ(draw->texture, w->getTexture());
  EXPECT_EQ(draw->materialKey, w->getObjectId() + 100000u + w->getTexture()->getName());
  EXPECT_FLOAT_EQ(draw->vertices[1].x, v[1].x);
  // The rectangle holds the band from start to tip.
  EXPECT_LE(w->getRect().getMinY(), 0.f);
  EXPECT_GE(w->getRect().getMaxY(), 100.f);
}

TEST_F(BeamMesh, TextureBandsCycleOverWholeRepeats) {
  // 64 pixels over 20-point steps: 3.2 steps per picture, cycling every 3.
  WaveFragment* w = beam(100.f, 20.f, 0.f);
  w->setUVSpeed(0.f);
  frames(1);
  const LineVertex* v = w->getVertices()->vertices();
  const float bands[][2] = {{0.f, 0.3125f}, {0.3125f, 0.625f}, {0.625f, 0.9375f}, {0.f, 0.3125f}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(v[4 * i].v, bands[i][0], 1e-5f);
    EXPECT_NEAR(v[4 * i + 1].v, bands[i][1], 1e-5f);
  }
}

TEST_F(BeamMesh, KeepsItsShapeUntilARebuildIsAsked) {
  WaveFragment* w = beam(100.f, 10.f, 0.f);
  frames(1);
  const float joint = w->getVertices()->vertices()[1].x;
  frames(5);
  EXPECT_FLOAT_EQ(w->getVertices()->vertices()[1].x, joint);
  w->setStartPoint(WaveFragment::Point3{0.f, 0.f, 0.f});
  frames(1);
  EXPECT_NE(w->getVertices()->vertices()[1].x, joint);
}

TEST_F(BeamMesh, BadSettingsDrawNothingOrHold) {
  struct Case {
    const char* name;
    float total, step;
    bool texture;
    float steps;  // the length it holds, in steps
  };
  for (const Case& c : {Case{"no texture", 100.f, 10.f, false, 10.f}, Case{"zero step", 100.f, 0.f, true, 0.f},
                        Case{"negative length", -50.f, 10.f, true, 0.f}}) {
    SCOPED_TRACE(c.name);
    WaveFragment* w = beam(c.total, c.step, 0.f, c.texture);
    frames(2);
    EXPECT_EQ(meshDraw(), nullptr);
    EXPECT_FLOAT_EQ(w->getShotSteps(), c.steps);
    w->removeFromParentAndCleanup(true);
  }
  // Far too long a beam is cut below the 16-bit index limit.
  WaveFragment* w = beam(1e7f, 1.f, 0.f);
  frames(1);
  EXPECT_LE(w->getVertices()->vertexCount(), 65535u);
  EXPECT_EQ(quads(w), WaveFragment::kMaxSegments);
}

TEST_F(BeamMesh, FadesOutToZeroAndAZeroFadeIsDark) {
  WaveFragment* w = beam(100.f, 10.f, 0.f);
  w->m_fadeDuration = 0.f;
  w->m_fadeRemaining = 0.f;
  frames(1);
  ASSERT_NE(meshDraw(), nullptr);
  EXPECT_FLOAT_EQ(meshDraw()->displayColor.a, 0.f);
}

}  // namespace
