// The value noise and the light-line renderer: lattice values and their
// interpolation, the steps a line is cut into, where its inner points are
// pushed, the texture along it, and the one mesh draw it makes.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/headless/HeadlessRenderer.h"
#include "game/battle/objects/LightLineRender.h"
#include "game/battle/objects/PerlinNoise.h"
#include "tests/game/battle/objects/BarrierContent.h"
#include "tests/support/battle/BattleFixture.h"

namespace {

TEST(PerlinNoiseTest, LatticeValuesFollowTheIntegerFormula) {
  // Worked by hand from m = (n << 13) ^ n in 32-bit unsigned arithmetic.
  const struct {
    // The case -1 covers a negative lattice index, which coordinates left of zero produce, and 0
    // shows that the formula does not map zero to zero.
    int32_t n;
    float value;
  } cases[] = {{0, -0.28179098f}, {1, -0.22637305f}, {-1, 0.90012629f}, {57, 0.20434398f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_NEAR(PerlinNoise::integerNoise(c.n), c.value, 1e-6f);
  }
}

TEST(PerlinNoiseTest, ScalesInterpolatesAndShiftsBySeed) {
  const PerlinNoise noise(10.f, 20.f, 0.5f, 3);  // amplitude 5 about 15, cells 2 units wide
  // A coordinate of 2i lies exactly on a lattice point, because the frequency of 0.5 halves it,
  // and the seed is then added to the index. For i = -1 the coordinate is -2, the cell is -1 and
  // the value comes from integerNoise(2). Starting at -3 brings in cells left of zero.
  for (int i = -3; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(noise.generateNoise1D(2.f * float(i)), PerlinNoise::integerNoise(i + 3) * 5.f + 15.f, 1e-4f);
    // Half way between two lattice points the cosine weight is one half.
    const float mid = (PerlinNoise::integerNoise(i + 3) + PerlinNoise::integerNoise(i + 4)) / 2.f;
    EXPECT_NEAR(noise.generateNoise1D(2.f * float(i) + 1.f), mid * 5.f + 15.f, 1e-4f);
  }
  // Continuous across a cell boundary on both sides of zero.
  for (float x : {-2.f, 0.f, 4.f}) {
    SCOPED_TRACE(x);
    // The cells must be found by rounding down, not towards zero: -0.001 scales to -0.0005, which
    // belongs to cell -1, and taking it as cell 0 would make the curve jump here.
    EXPECT_NEAR(noise.generateNoise1D(x - 1e-3f), noise.generateNoise1D(x + 1e-3f), 1e-3f);
  }
  // The two-dimensional lattice: e = ix + 57 iy + 58 seed.
  EXPECT_NEAR(noise.generateNoise2D(2.f, 4.f), PerlinNoise::integerNoise(1 + 57 * 2 + 58 * 3) * 5.f + 15.f, 1e-4f);
  // The first coordinate sits on a lattice column and the second half way between two rows, so the
  // result is the plain mean of lattice entries 174 and 231, which are one row of 57 apart.
  EXPECT_NEAR(noise.generateNoise2D(0.f, 1.f),
              (PerlinNoise::integerNoise(58 * 3) + PerlinNoise::integerNoise(57 + 58 * 3)) / 2.f * 5.f + 15.f, 1e-4f);
}

TEST(PerlinNoiseTest, StaysWithinItsRangeAndSurvivesBadCoordinates) {
  const PerlinNoise noise(-1.f, 1.f, 3.f, 7);
  for (int i = 0; i < 500; ++i) {
    // The samples run from -30 to about 38 in steps of 0.411 cells, so they fall at many different
    // places within a cell and on both sides of zero.
    const float v = noise.generateNoise1D(float(i) * 0.137f - 30.f);
    EXPECT_GE(v, -1.f);
    EXPECT_LE(v, 1.f);
  }
  // None of these can be turned into a 32-bit cell index, and in C++ such a conversion is
  // undefined. The test therefore asks only for a finite result and fixes no particular value.
  for (float x : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f, -1e30f}) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(std::isfinite(noise.generateNoise1D(x)));
    EXPECT_TRUE(std::isfinite(noise.generateNoise2D(x, 1.f)));
  }
}

class LightLines : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    objects_test::writePicture(world, "laser.png", 16, 32);
  }
  // Tests change the public shape fields on the returned node and then call updateMesh() or run a
  // frame, so the mesh they inspect has been built with those settings.
  LightLineRender* render(const std::vector<LightLineRender::Line>& lines) {
    LightLineRender* r = LightLineRender::create();
    r->setLines(lines);
    field->addChild(r);
    return r;
  }
  // The pointers refer to entries in the renderer's own draw list, so read them before another
  // frame is run.
  std::vector<const engine::HeadlessRenderer::Draw*> meshDraws() const {
    std::vector<const engine::HeadlessRenderer::Draw*> out;
    for (const auto& d : world.renderer().getDraws())
      if (d.kind == engine::HeadlessRenderer::Draw::Kind::Mesh) out.push_back(&d);
    return out;
  }
  static size_t quads(const LightLineRender* r) { return r->getVertices()->vertexCount() / 4; }
  // The joint between quad k and quad k + 1, on the beam's axis (the mid-width of the far edge).
  static LinePoint joint(const LightLineRender* r, size_t k) {
    // In each group of four vertices, 1 and 2 form the far edge and 0 and 3 the near one.
    // Averaging the two sides of an edge cancels the beam's width and leaves the point on its
    // axis.
    const LineVertex* v = r->getVertices()->vertices();
    const LineVertex& a = v[4 * k + 1];
    const LineVertex& b = v[4 * k + 2];
    return {(a.x + b.x) / 2.f, (a.y + b.y) / 2.f, (a.z + b.z) / 2.f};
  }
};

TEST_F(LightLines, SitsAtTheCentreOfItsLines) {
  LightLineRender* r = render({});
  EXPECT_FLOAT_EQ(r->getCenter().x, 0.f);
  r->setLines({{{0.f, 0.f, 0.f}, {100.f, 0.f, 0.f}, 0.f}, {{0.f, 40.f, 0.f}, {100.f, 80.f, 0.f}, 0.f}});
  EXPECT_FLOAT_EQ(r->getCenter().x, 50.f);
  // The centre is an average and not the middle of the bounding box: the four end points have y 0,
  // 0, 40 and 80, which average 30, while the box's middle would be 40.
  EXPECT_FLOAT_EQ(r->getCenter().y, 30.f);
  EXPECT_FLOAT_EQ(r->getPosition().x, 50.f);
  EXPECT_FLOAT_EQ(r->getPosition().y, 30.f);
  EXPECT_TRUE(r->m_dirty);
}

TEST_F(LightLines, CutsEachLineIntoStepsThatEndOnItsPoints) {
  struct Case {
    const char* name;
    float length, step;
    size_t quads;
  };
  // A length of 11 with steps of 2 needs 5.5 steps and gets 6, so the last quad still ends on the
  // line's end point. A step length of zero must give a usable mesh of two quads instead of a
  // division by zero.
  for (const Case& c : {Case{"whole steps", 10.f, 2.f, 5}, Case{"rounded up", 11.f, 2.f, 6},
                        Case{"short line", 4.f, 2.f, 2}, Case{"no step length", 30.f, 0.f, 2}}) {
    SCOPED_TRACE(c.name);
    LightLineRender* r = render({{{0.f, 0.f, 0.f}, {c.length, 0.f, 0.f}, 0.f}});
    r->m_stepLength = c.step;
    r->updateMesh();
    ASSERT_EQ(quads(r), c.quads);
    // In the node's space: the line runs from -length/2 to +length/2.
    const LineVertex* v = r->getVertices()->vertices();
    // Vertices 0 and 3 are the near edge of the first quad, so their mean is the line's start. The
    // node stands at the line's centre, which puts a line of length 11 between -5.5 and 5.5.
    EXPECT_FLOAT_EQ((v[0].x + v[3].x) / 2.f, -c.length / 2.f);
    EXPECT_FLOAT_EQ(joint(r, c.quads - 1).x, c.length / 2.f);
    EXPECT_NEAR(joint(r, c.quads - 1).y, 0.f, 1e-5f);
    r->removeFromParentAndCleanup(true);
  }
}

TEST_F(LightLines, NoisePushesInnerPointsSidewaysAndTapersAtTheEnds) {
  const float length = 20.f;
  LightLineRender* r = render({{{0.f, 0.f, 0.f}, {length, 0.f, 0.f}, 0.25f}});
  r->m_time = 1.5f;
  r->m_speed = 2.f;
  r->m_amplitude1 = 3.f;
  r->m_amplitude2 = 0.5f;
  r->m_taper = 6.f;
  r->updateMesh();
  ASSERT_EQ(quads(r), 10u);
  // This copy has to match the noise the renderer uses, in range, frequency and seed, because the
  // loop below recomputes each offset independently.
  const PerlinNoise noise(-1.f, 1.f, 1.f, 0);
  // Ten quads have nine inner joints; the tenth far edge is the line's end point and is left out.
  for (size_t k = 0; k + 1 < 10; ++k) {
    SCOPED_TRACE(k);
    const float t = 2.f * float(k + 1);
    // The noise coordinate is time times speed, plus the fraction of the line covered, plus the
    // line's own phase. For the first joint that is 3 + 0.1 + 0.25 = 3.35, sampled at 6.7 for the
    // broad wave and at 335 for the fine one.
    const float u = 1.5f * 2.f + t / length + 0.25f;
    float offset = noise.generateNoise1D(u * 2.f) * 3.f + noise.generateNoise1D(u * 100.f) * 0.5f;
    const float fromEnd = std::min(t, length - t);
    // The fourth power flattens the beam quickly near its ends: at 2 units from an end the factor
    // is (2/6)^4 = 1/81. At 6 units it is exactly 1, so the offset has no jump where the taper
    // begins.
    if (fromEnd < 6.f) offset *= std::pow(fromEnd / 6.f, 4.f);
    const LinePoint p = joint(r, k);
    EXPECT_NEAR(p.x, t - length / 2.f, 1e-4f);  // along the line: exactly its distance
    // The side of a line running along +x is -y.
    EXPECT_NEAR(p.y, -offset, 1e-4f);
  }
}

TEST_F(LightLines, JitterMovesInnerPointsWithinTheAmplitude) {
  LightLineRender* r = render({{{0.f, 0.f, 0.f}, {0.f, 40.f, 0.f}, 0.f}});
  r->m_mode = LightLineRender::kJitter;
  r->m_stepLength = 4.f;
  r->m_amplitude1 = 1.5f;
  r->updateMesh();
  ASSERT_EQ(quads(r), 10u);
  bool moved = false;
  for (size_t k = 0; k + 1 < 10; ++k) {
    const LinePoint p = joint(r, k);
    // The line runs from y 0 to 40 and the node sits at 20, hence the shift by 20. Unlike the
    // noise mode, jitter may also move a point along the beam, so each axis is checked against the
    // amplitude.
    const float onAxisY = 4.f * float(k + 1) - 20.f;
    EXPECT_LE(std::fabs(p.x), 1.5f);
    EXPECT_LE(std::fabs(p.y - onAxisY), 1.5f);
    EXPECT_LE(std::fabs(p.z), 1.5f);
    moved = moved || std::fabs(p.x) > 1e-3f;
  }
  // The bounds above would also hold for a beam that never moved, so at least one point has to
  // leave the axis.
  EXPECT_TRUE(moved);
}

TEST_F(LightLines, TextureRunsAlongTheBeamAndCanEndOnAWholeRepeat) {
  LightLineRender* r = render({{{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}, 0.f}});
  r->m_amplitude1 = r->m_amplitude2 = 0.f;
  r->m_repeatLength = 4.f;
  r->m_time = 0.25f;
  r->updateMesh();
  const LineVertex* v = r->getVertices()->vertices();
  ASSERT_EQ(quads(r), 5u);
  // The texture coordinate is distance over repeat length, minus the time, so the picture slides
  // along the beam as time passes. With a time of 0.25 the start has -0.25, the first joint 0.25
  // and the end 2.25.
  EXPECT_FLOAT_EQ(v[0].v, -0.25f);
  EXPECT_FLOAT_EQ(v[1].v, 2.f / 4.f - 0.25f);
  EXPECT_FLOAT_EQ(v[4 * 4 + 1].v, 10.f / 4.f - 0.25f);
  EXPECT_FLOAT_EQ(v[0].u, 1.f);
  EXPECT_FLOAT_EQ(v[3].u, 0.f);
  r->m_fitTexture = true;
  r->updateMesh();
  EXPECT_FLOAT_EQ(v[4 * 4 + 1].v, 3.f - 0.25f);  // 2.5 repeats rounded up to 3
  // Fitting stretches the repeats evenly over the whole line, so the first joint moves as well: a
  // fifth of three repeats is 0.6, less 0.25 gives 0.35.
  EXPECT_FLOAT_EQ(v[1].v, 2.f / 10.f * 3.f - 0.25f);
}

TEST_F(LightLines, DrawsOneAdditiveMeshAndRebuildsOnlyWhenAsked) {
  LightLineRender* r = render({{{0.f, 0.f, 0.f}, {30.f, 0.f, 0.f}, 0.f}, {{0.f, 10.f, 0.f}, {30.f, 10.f, 0.f}, 0.f}});
  r->setColor(engine::Color3B(255, 128, 0));
  r->setOpacity(51);
  frames(1);
  auto draws = meshDraws();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0]->blendFunc, engine::BlendFunc::additive());
  // Each line of 30 units is cut into 15 quads of four vertices, and both lines share the single
  // draw, which makes 120 vertices.
  EXPECT_EQ(draws[0]->vertexCount, 4u * 2u * 15u);
  EXPECT_NEAR(draws[0]->displayColor.g, 128.f / 255.f, 1e-5f);
  EXPECT_NEAR(draws[0]->displayColor.a, 0.2f, 1e-5f);
  EXPECT_FALSE(r->m_dirty);
  // The time moves on, but the shape stays until a rebuild is asked.
  const float y = joint(r, 3).y;
  frames(3);
  EXPECT_FLOAT_EQ(joint(r, 3).y, y);
  EXPECT_GT(r->m_time, 0.f);
  r->m_rebuildEveryFrame = true;
  r->m_time = 7.f;  // far from the first draw's time: another noise value
  frames(1);
  EXPECT_NE(joint(r, 3).y, y);
}

TEST_F(LightLines, ManyStepsStayWithinOneMeshAndEmptyLinesAddNothing) {
  // At the step length of 2 used above, the first line would need five million quads, so it has to
  // be cut off at the mesh's limit.
  LightLineRender* r = render({{{0.f, 0.f, 0.f}, {1e7f, 0.f, 0.f}, 0.f}, {{5.f, 5.f, 0.f}, {5.f, 5.f, 0.f}, 0.f}});
  r->updateMesh();
  EXPECT_EQ(quads(r), LineMesh::kMaxQuads);
  // Vertex numbers up to this bound fit in 16 bits.
  EXPECT_LE(r->getVertices()->vertexCount(), 65535u);
  // The point-like line is built again on its own, because in the full mesh above any quads it
  // wanted would have been hidden by the limit.
  r->setLines({{{5.f, 5.f, 0.f}, {5.f, 5.f, 0.f}, 0.f}});
  r->updateMesh();
  EXPECT_EQ(quads(r), 0u);
}

}  // namespace
