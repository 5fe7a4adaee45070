// A clipping group whose mask is an untextured rectangle square to the screen
// is drawn by cutting its content to the rectangle, without the stencil; any
// other mask keeps the stencil.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "tests/engine/render/UnitQuad.h"

using namespace engine;

namespace {

using Points = std::vector<std::pair<float, float>>;

// The mask a draw node makes for a filled polygon: corners in order, drawn as a fan.
struct Mask {
  std::vector<V3F_C4B_T2F> corners;
  std::vector<uint16_t> fan;
  TrianglesCommand command;
  void init(const Points& points, const Mat4& modelView, Texture2D* texture = nullptr) {
    corners.clear();
    fan.clear();
    for (auto [x, y] : points) corners.push_back({x, y, 0, Color4B(0, 0, 0, 255), 0, 0});
    for (size_t i = 1; i + 1 < corners.size(); ++i)
      fan.insert(fan.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
    command.init(0.f, texture, nullptr, BlendFunc::alphaPremultiplied(), corners.data(),
                 static_cast<uint32_t>(corners.size()), fan.data(), static_cast<uint32_t>(fan.size()), modelView);
  }
};

// The mask of most cases: 4.5 x 7 from the origin.
const Points kRect = {{0, 0}, {4.5f, 0}, {4.5f, 7}, {0, 7}};

bool insideTriangle(float x, float y, const V3F_C4B_T2F& a, const V3F_C4B_T2F& b, const V3F_C4B_T2F& c) {
  auto side = [&](const V3F_C4B_T2F& p, const V3F_C4B_T2F& q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
  const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
  return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

// How many of the draw's triangles hold the point.
int coverage(const HeadlessRenderer::Draw& d, float x, float y) {
  int n = 0;
  for (size_t i = 0; i + 2 < d.indices.size(); i += 3)
    n += insideTriangle(x, y, d.vertices[d.indices[i]], d.vertices[d.indices[i + 1]], d.vertices[d.indices[i + 2]]);
  return n;
}

class RectClipTest : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::instance().clear(); }

  // A clipping group around the content, then whatever `more` adds (a mask
  // or stencil option may be set first).
  void addGroup(const std::vector<RenderCommand*>& content, const std::function<void()>& more = {}) {
    begin.phase = StencilCommand::Phase::BeginMask;
    middle.phase = StencilCommand::Phase::BeginContent;
    end.phase = StencilCommand::Phase::End;
    renderer.pushGroup();
    renderer.addCommand(&begin);
    renderer.addCommand(&mask.command);
    renderer.addCommand(&middle);
    for (RenderCommand* c : content) renderer.addCommand(c);
    if (more) more();
    renderer.addCommand(&end);
    renderer.popGroup();
  }

  HeadlessRenderer renderer;
  RefPtr<Texture2D> sheet = Texture2D::createSolid(4, 4, 255, 0, 0, 255, "sheet");
  StencilCommand begin, middle, end;
  Mask mask;
  std::vector<testing_support::UnitQuad> quads = std::vector<testing_support::UnitQuad>(4);
};

}  // namespace

// Sampled on a fine grid away from every edge, a point is drawn exactly when
// it lies inside both the content quad and the mask; texture coordinates stay
// where the quad's own put them.
TEST_F(RectClipTest, ContentIsCutToTheRectangleWithoutTheStencil) {
  struct Case {
    const char* name;
    Mat4 content;  // the unit quad's model-view
    Mat4 mask;
    size_t draws;
  } cases[] = {
      {"inside", Mat4::translation(1, 1, 0), Mat4::identity(), 1},
      {"over every edge", Mat4::translation(-2, -1, 0) * Mat4::scaling(10, 10, 1), Mat4::identity(), 1},
      {"turned, inside", Mat4::translation(2, 3, 0) * Mat4::rotationZ(0.5f), Mat4::identity(), 1},
      {"stretched over one edge", Mat4::translation(-0.75f, 2, 0) * Mat4::scaling(3, 1.5f, 1), Mat4::identity(), 1},
      {"the mask moved and stretched", Mat4::translation(-2, -1, 0) * Mat4::scaling(10, 10, 1),
       Mat4::translation(0.3f, 1.7f, 0) * Mat4::scaling(0.5f, 1, 1), 1},
      {"outside", Mat4::translation(6, 0, 0), Mat4::identity(), 0},
      {"a mask of no width", Mat4::translation(-2, -1, 0) * Mat4::scaling(10, 10, 1), Mat4::scaling(0, 1, 1), 0},
      {"a turned mask of no width", Mat4::translation(-2, -1, 0) * Mat4::scaling(10, 10, 1),
       Mat4::rotationZ(3.1416f) * Mat4::scaling(0, 1, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    quads[0].initMoved(sheet.get(), BlendFunc::alphaPremultiplied(), c.content);
    mask.init(kRect, c.mask);
    renderer.beginFrame();
    addGroup({&quads[0].command});
    renderer.endFrame();
    EXPECT_EQ(renderer.getFrameStats().stencilGroups, 0u);
    ASSERT_EQ(renderer.getDraws().size(), c.draws);
    if (c.draws == 0) continue;
    const auto& d = renderer.getDraws()[0];
    EXPECT_EQ(d.stencilDepth, 0);
    Mat4 toQuad;
    ASSERT_TRUE(c.content.inverse(&toQuad));
    const V3F_C4B_T2F m0 = transformVertex(c.mask.m, mask.corners[0]), m2 = transformVertex(c.mask.m, mask.corners[2]);
    const float margin = 1e-3f;
    int drawn = 0;
    for (float y = -3.f; y < 10.f; y += 0.0625f + 1e-4f) {
      for (float x = -3.f; x < 10.f; x += 0.0625f + 1e-4f) {
        const V3F_C4B_T2F local = transformVertex(toQuad.m, V3F_C4B_T2F{x, y, 0, Color4B(), 0, 0});
        // Local distances are at least as large in the world (the quads are scaled up).
        const float edge = std::min({std::fabs(x - m0.x), std::fabs(x - m2.x), std::fabs(y - m0.y), std::fabs(y - m2.y),
                                     std::fabs(local.x), std::fabs(local.x - 1), std::fabs(local.y),
                                     std::fabs(local.y - 1), std::fabs(local.x + local.y - 1)});
        if (edge < margin) continue;
        const bool inQuad = local.x > 0 && local.x < 1 && local.y > 0 && local.y < 1;
        const bool inMask = x > m0.x && x < m2.x && y > m0.y && y < m2.y;
        ASSERT_EQ(coverage(d, x, y), inQuad && inMask ? 1 : 0) << x << "," << y;
        drawn += inQuad && inMask;
      }
    }
    EXPECT_GT(drawn, 0);
    for (const auto& v : d.vertices) {
      EXPECT_TRUE(v.x >= m0.x && v.x <= m2.x && v.y >= m0.y && v.y <= m2.y) << v.x << "," << v.y;
      const V3F_C4B_T2F local = transformVertex(toQuad.m, v);
      EXPECT_NEAR(v.u, local.x, 1e-4f);
      EXPECT_NEAR(v.v, 1.f - local.y, 1e-4f);
    }
  }
}

// The two triangles of a quad share its diagonal; where a mask edge crosses
// it both are cut at the very same point, and every cut lies on the edge.
TEST_F(RectClipTest, AnEdgeSharedByTwoTrianglesIsCutAtOnePoint) {
  mask.init(kRect, Mat4::identity());
  // Quads of many shapes over the mask's left edge.
  for (int step = 0; step < 40; ++step) {
    SCOPED_TRACE(step);
    const float f = static_cast<float>(step);
    quads[0].initMoved(sheet.get(), BlendFunc::alphaPremultiplied(),
                       Mat4::translation(-0.3f - 0.037f * f, 1.1f + 0.013f * f, 0) * Mat4::scaling(1.3f + 0.071f * f, 2.9f + 0.03f * f, 1));
    renderer.beginFrame();
    addGroup({&quads[0].command});
    renderer.endFrame();
    ASSERT_EQ(renderer.getDraws().size(), 1u);
    std::set<std::pair<float, float>> onTheEdge;
    for (const auto& v : renderer.getDraws()[0].vertices)
      if (std::fabs(v.x) < 1e-3f) {
        EXPECT_EQ(v.x, 0.f);
        onTheEdge.insert({v.x, v.y});
      }
    // Where the bottom edge, the diagonal and the top edge of the quad cross it.
    EXPECT_EQ(onTheEdge.size(), 3u);
  }
}

// Content with a slanted edge over the mask's edge keeps the stencil too: cut
// short, the edge would move by a fraction of a pixel where the GPU rounds its corners.
TEST_F(RectClipTest, OtherMasksAndSlantedContentKeepTheStencil) {
  const Mat4 over = Mat4::translation(-2, -1, 0) * Mat4::scaling(10, 10, 1);
  struct Case {
    const char* name;
    Points corners = kRect;
    Mat4 modelView = Mat4::identity();
    Mat4 content = Mat4::identity();
    bool textured = false;
    bool inverted = false;
    float alphaThreshold = 1.f;
    bool nested = false;
  } cases[] = {
      {"turned", kRect, Mat4::rotationZ(0.35f), over},
      {"textured", kRect, Mat4::identity(), over, true},
      {"inverted", kRect, Mat4::identity(), over, false, true},
      {"with an alpha threshold", kRect, Mat4::identity(), over, false, false, 0.5f},
      {"five corners", {{0, 0}, {2, 0}, {4.5f, 0}, {4.5f, 7}, {0, 7}}, Mat4::identity(), over},
      {"a triangle", {{0, 0}, {4.5f, 0}, {4.5f, 7}}, Mat4::identity(), over},
      {"a clipping group inside", kRect, Mat4::identity(), over, false, false, 1.f, true},
      {"the content turned over an edge", kRect, Mat4::identity(),
       Mat4::translation(-0.5f, 2, 0) * Mat4::rotationZ(0.5236f) * Mat4::scaling(3, 3, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mask.init(c.corners, c.modelView, c.textured ? sheet.get() : nullptr);
    quads[0].initMoved(sheet.get(), BlendFunc::alphaPremultiplied(), c.content);
    StencilCommand innerBegin, innerMiddle, innerEnd;
    innerBegin.phase = StencilCommand::Phase::BeginMask;
    innerMiddle.phase = StencilCommand::Phase::BeginContent;
    innerEnd.phase = StencilCommand::Phase::End;
    quads[1].init(nullptr, BlendFunc::alphaPremultiplied(), 1, 1);
    renderer.beginFrame();
    begin.inverted = c.inverted;
    begin.alphaThreshold = c.alphaThreshold;
    addGroup({&quads[0].command}, [&] {
      if (!c.nested) return;
      renderer.pushGroup();
      for (RenderCommand* inner : {static_cast<RenderCommand*>(&innerBegin), static_cast<RenderCommand*>(&quads[1].command),
                                   static_cast<RenderCommand*>(&innerMiddle), static_cast<RenderCommand*>(&innerEnd)})
        renderer.addCommand(inner);
      renderer.popGroup();
    });
    renderer.endFrame();
    EXPECT_EQ(renderer.getFrameStats().stencilGroups, c.nested ? 2u : 1u);
    ASSERT_GE(renderer.getDraws().size(), 2u);
    EXPECT_TRUE(renderer.getDraws()[0].stencilMask);
    EXPECT_EQ(renderer.getDraws()[1].stencilDepth, 1);
    EXPECT_EQ(renderer.getDraws()[1].vertexCount, 4u);  // the whole quad, the stencil cuts it
    begin.inverted = false;
    begin.alphaThreshold = 1.f;
  }
}

// Content of a turned mask is drawn whole without the stencil when all of it
// on the screen (here the identity projection's square from -1 to 1, 800 x 480
// pixels) lies a pixel or more inside the mask; anywhere else near or over an
// edge on the screen it keeps the stencil.
TEST_F(RectClipTest, ContentOnTheScreenOnlyInsideATurnedMaskIsDrawnWhole) {
  const Points kUnit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Mat4 small = Mat4::translation(0.1f, -0.8f, 0) * Mat4::rotationZ(0.5f) * Mat4::scaling(0.8f, 1.4f, 1);
  // A band like a beam's: its far end lies beyond the top of the screen.
  const Mat4 band = Mat4::translation(0.1f, -0.8f, 0) * Mat4::rotationZ(0.3f) * Mat4::scaling(0.6f, 6, 1);
  const Mat4 tilted = Mat4::rotationZ(0.2f) * Mat4::scaling(0.5f, 0.5f, 1);
  // Along the tilted mask's bottom edge, d above it (about 248 pixels a unit).
  auto alongTheEdge = [](float d) {
    return Mat4::rotationZ(0.2f) * Mat4::translation(0.1f, d, 0) * Mat4::scaling(0.2f, 0.2f, 1);
  };
  struct Case {
    const char* name;
    Points corners;
    Mat4 mask, content;
    bool stencil;
  } cases[] = {
      {"inside", kUnit, small, Mat4::translation(0.05f, -0.05f, 0) * Mat4::scaling(0.15f, 0.15f, 1), false},
      {"over an edge", kUnit, small, Mat4::translation(0.6f, -0.2f, 0) * Mat4::scaling(0.5f, 0.1f, 1), true},
      {"over the far end, off the screen", kUnit, band,
       Mat4::translation(0.3f, -0.5f, 0) * Mat4::rotationZ(0.3f) * Mat4::scaling(0.2f, 7, 1), false},
      {"over the near end, on the screen", kUnit, band,
       Mat4::translation(0.3f, -0.95f, 0) * Mat4::rotationZ(0.3f) * Mat4::scaling(0.2f, 7, 1), true},
      {"two pixels inside an edge", kUnit, tilted, alongTheEdge(0.008f), false},
      {"half a pixel inside an edge", kUnit, tilted, alongTheEdge(0.002f), true},
      {"a mask of four corners bent in", {{0, 0}, {1, 0}, {0.2f, 0.2f}, {0, 1}}, small,
       Mat4::translation(0.05f, -0.05f, 0) * Mat4::scaling(0.01f, 0.01f, 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mask.init(c.corners, c.mask);
    quads[0].initMoved(sheet.get(), BlendFunc::alphaPremultiplied(), c.content);
    renderer.beginFrame();
    addGroup({&quads[0].command});
    renderer.endFrame();
    EXPECT_EQ(renderer.getFrameStats().stencilGroups, c.stencil ? 1u : 0u);
    const std::vector<const RenderCommand*> stream = {&begin, &mask.command, &middle, &quads[0].command, &end};
    EXPECT_EQ(renderer.getCommands(), stream);
    if (c.stencil) {
      ASSERT_EQ(renderer.getDraws().size(), 2u);
      EXPECT_TRUE(renderer.getDraws()[0].stencilMask);
      continue;
    }
    // The quad as it is, batched outside any group.
    ASSERT_EQ(renderer.getDraws().size(), 1u);
    const auto& d = renderer.getDraws()[0];
    EXPECT_EQ(d.stencilDepth, 0);
    ASSERT_EQ(d.vertices.size(), 4u);
    const V3F_C4B_T2F* corners = &quads[0].quad.bl;
    for (int i = 0; i < 4; ++i) {
      const V3F_C4B_T2F w = transformVertex(c.content.m, corners[i]);
      EXPECT_EQ(d.vertices[i].x, w.x);
      EXPECT_EQ(d.vertices[i].y, w.y);
      EXPECT_EQ(d.vertices[i].u, w.u);
    }
  }
}

// Cut, the content joins the batch of the draws around the group, and the
// command stream still holds the group's commands as they were added.
TEST_F(RectClipTest, TheCutContentBatchesWithTheDrawsAroundIt) {
  mask.init(kRect, Mat4::identity());
  quads[0].init(sheet.get(), BlendFunc::alphaPremultiplied(), -5, 0);
  quads[1].initMoved(sheet.get(), BlendFunc::alphaPremultiplied(),
                     Mat4::translation(-2, -1, 0) * Mat4::scaling(10, 10, 1));
  quads[2].init(sheet.get(), BlendFunc::alphaPremultiplied(), 1, 1);
  quads[3].init(sheet.get(), BlendFunc::alphaPremultiplied(), 20, 0);
  renderer.beginFrame();
  renderer.addCommand(&quads[0].command);
  addGroup({&quads[1].command, &quads[2].command});
  renderer.addCommand(&quads[3].command);
  renderer.endFrame();
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  EXPECT_EQ(renderer.getFrameStats().stencilGroups, 0u);
  const auto& d = renderer.getDraws()[0];
  // In order: the quad before, the cut one, the inner one whole, the quad after.
  EXPECT_FLOAT_EQ(d.vertices.front().x, -5.f);
  EXPECT_FLOAT_EQ(d.vertices.back().x, 21.f);
  EXPECT_FLOAT_EQ(d.vertices[d.vertices.size() - 8].x, 1.f);
  const std::vector<const RenderCommand*> expected = {&quads[0].command, &begin, &mask.command, &middle,
                                                      &quads[1].command, &quads[2].command, &end, &quads[3].command};
  EXPECT_EQ(renderer.getCommands(), expected);
  EXPECT_EQ(renderer.getFrameStats().commands, expected.size());
}
