#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Mesh.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "tests/engine/render/UnitQuad.h"

using namespace engine;

namespace {

using Quad = testing_support::UnitQuad;

class RendererBatching : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::instance().clear(); }

  // Adds quads[i] at x: as a triangles command, or as a world quad (Renderer::addQuad).
  void add(size_t i, bool worldQuad, float x, float z, Texture2D* texture,
           const BlendFunc& blend = BlendFunc::alphaPremultiplied()) {
    quads[i].init(texture, blend, x, 0, z);
    if (!worldQuad) {
      renderer.addCommand(&quads[i].command);
      return;
    }
    for (V3F_C4B_T2F* v : {&quads[i].quad.bl, &quads[i].quad.br, &quads[i].quad.tl, &quads[i].quad.tr}) v->x += x;
    renderer.addQuad(z, texture, nullptr, blend, &quads[i].quad.bl);
  }
  // The left edge of every quad the last frame drew, in drawing order.
  std::vector<float> drawnLeftEdges() const {
    std::vector<float> edges;
    for (const auto& draw : renderer.getDraws())
      for (size_t v = 0; v + 3 < draw.vertices.size(); v += 4) edges.push_back(draw.vertices[v].x);
    return edges;
  }

  HeadlessRenderer renderer;
  RefPtr<Texture2D> sheetA = Texture2D::createSolid(4, 4, 255, 0, 0, 255, "a");
  RefPtr<Texture2D> sheetB = Texture2D::createSolid(4, 4, 0, 255, 0, 255, "b");
  std::vector<Quad> quads = std::vector<Quad>(200);
};

}  // namespace

TEST_F(RendererBatching, ConsecutiveQuadsOfOneMaterialAreOneDrawCall) {
  renderer.beginFrame();
  for (int i = 0; i < 100; ++i) {
    quads[i].init(sheetA.get(), BlendFunc::alphaPremultiplied(), static_cast<float>(i), 0);
    renderer.addCommand(&quads[i].command);
  }
  renderer.endFrame();
  EXPECT_EQ(renderer.getFrameStats().drawCalls, 1u);
  EXPECT_EQ(renderer.getFrameStats().commands, 100u);
  ASSERT_EQ(renderer.getDraws().size(), 1u);
  const auto& draw = renderer.getDraws()[0];
  EXPECT_EQ(draw.vertexCount, 400u);
  EXPECT_EQ(draw.indexCount, 600u);
  // Vertices are moved into world space and indices rebased per quad.
  EXPECT_FLOAT_EQ(draw.vertices[4 * 37 + 1].x, 38.f);
}

// The blend changes to one that never shares a draw (SharedBlend.h).
TEST_F(RendererBatching, EachChangeOfTextureBlendOrProgramBreaksTheBatch) {
  Program* grey = Program::create("v", "f", "grey");
  const BlendFunc straight = BlendFunc::alphaNonPremultiplied();
  struct Step {
    Texture2D* tex;
    BlendFunc blend;
    Program* program;
  } steps[] = {
      {sheetA.get(), BlendFunc::alphaPremultiplied(), nullptr},
      {sheetA.get(), BlendFunc::alphaPremultiplied(), nullptr},  // same: joins
      {sheetB.get(), BlendFunc::alphaPremultiplied(), nullptr},  // texture
      {sheetB.get(), straight, nullptr},                         // blend
      {sheetB.get(), straight, grey},                            // program
      {sheetB.get(), straight, grey},                            // same: joins
  };
  renderer.beginFrame();
  for (size_t i = 0; i < std::size(steps); ++i) {
    quads[i].init(steps[i].tex, steps[i].blend, 0, 0, 0, steps[i].program);
    renderer.addCommand(&quads[i].command);
  }
  renderer.endFrame();
  const RenderStats& s = renderer.getFrameStats();
  EXPECT_EQ(s.drawCalls, 4u);
  EXPECT_EQ(s.textureChanges, 2u);
  EXPECT_EQ(s.blendChanges, 2u);
  EXPECT_EQ(s.programChanges, 2u);
  EXPECT_EQ(renderer.getDraws()[3].program, grey);
  EXPECT_EQ(renderer.getDraws()[3].vertexCount, 8u);
}

// Two pictures of one atlas page, one as a triangles command and one as a
// renderer quad, draw together from the page; a packed picture sampled
// otherwise than the page draws on its own with its own coordinates.
TEST_F(RendererBatching, PicturesOfOneAtlasPageAreOneDrawCallWithCoordinatesInThePage) {
  TextureAtlas atlas;
  RefPtr<Texture2D> first = Texture2D::createSolid(4, 4, 255, 0, 0, 255, "first");
  RefPtr<Texture2D> second = Texture2D::createSolid(8, 2, 0, 0, 255, 255, "second");
  RefPtr<Texture2D> nearest = Texture2D::createSolid(2, 2, 0, 255, 0, 255, "nearest");
  for (Texture2D* t : {first.get(), second.get(), nearest.get()}) ASSERT_TRUE(atlas.add(t));
  nearest->setAliasTexParameters();
  Texture2D* page = first->getAtlasPage();

  renderer.beginFrame();
  quads[0].init(first.get(), BlendFunc::alphaPremultiplied(), 0, 0);
  renderer.addCommand(&quads[0].command);
  quads[1].init(second.get(), BlendFunc::alphaPremultiplied(), 5, 0);
  renderer.addQuad(0.f, second.get(), nullptr, BlendFunc::alphaPremultiplied(), &quads[1].quad.bl);
  quads[2].init(nearest.get(), BlendFunc::alphaPremultiplied(), 9, 0);
  renderer.addCommand(&quads[2].command);
  renderer.endFrame();

  ASSERT_EQ(renderer.getDraws().size(), 2u);
  const auto& together = renderer.getDraws()[0];
  EXPECT_EQ(together.texture, page);
  ASSERT_EQ(together.vertexCount, 8u);
  const float pw = static_cast<float>(page->getPixelsWide()), ph = static_cast<float>(page->getPixelsHigh());
  const Rect& a = first->getAtlasRect();
  const Rect& b = second->getAtlasRect();
  // The first quad's bottom left (u 0, v 1) and the second's top right (u 1, v 0).
  EXPECT_FLOAT_EQ(together.vertices[0].u, a.origin.x / pw);
  EXPECT_FLOAT_EQ(together.vertices[0].v, (a.origin.y + a.size.height) / ph);
  EXPECT_FLOAT_EQ(together.vertices[7].u, (b.origin.x + b.size.width) / pw);
  EXPECT_FLOAT_EQ(together.vertices[7].v, b.origin.y / ph);
  const auto& alone = renderer.getDraws()[1];
  EXPECT_EQ(alone.texture, nearest.get());
  EXPECT_FLOAT_EQ(alone.vertices[0].u, 0.f);
  EXPECT_FLOAT_EQ(alone.vertices[0].v, 1.f);
}

// Untextured triangles draw white: next to pictures of an atlas page they
// join the page's batch through its white block, whichever comes first; next
// to any other texture they stay untextured draws of their own.
TEST_F(RendererBatching, UntexturedDrawsJoinAPageBatchThroughItsWhiteBlock) {
  TextureAtlas atlas;
  RefPtr<Texture2D> picture = Texture2D::createSolid(4, 4, 255, 0, 0, 255, "picture");
  ASSERT_TRUE(atlas.add(picture.get()));
  Texture2D* page = picture->getAtlasPage();
  Texture2D* order[] = {nullptr, picture.get(), nullptr, nullptr,      sheetA.get(),
                        nullptr, sheetB.get(),  nullptr, picture.get()};
  renderer.beginFrame();
  for (size_t i = 0; i < std::size(order); ++i) {
    quads[i].init(order[i], BlendFunc::alphaPremultiplied(), static_cast<float>(i), 0);
    if (i % 2)
      renderer.addCommand(&quads[i].command);
    else
      renderer.addQuad(0.f, order[i], nullptr, BlendFunc::alphaPremultiplied(), &quads[i].quad.bl);
  }
  renderer.endFrame();
  ASSERT_EQ(renderer.getDraws().size(), 5u);
  const auto& joined = renderer.getDraws()[0];
  EXPECT_EQ(joined.texture, page);
  ASSERT_EQ(joined.vertexCount, 16u);
  const float whiteU = TextureAtlas::kWhiteSide * 0.5f / page->getPixelsWide();
  const float whiteV = TextureAtlas::kWhiteSide * 0.5f / page->getPixelsHigh();
  for (uint32_t v : {0u, 3u, 8u, 15u}) {
    EXPECT_FLOAT_EQ(joined.vertices[v].u, whiteU) << v;
    EXPECT_FLOAT_EQ(joined.vertices[v].v, whiteV) << v;
  }
  EXPECT_FLOAT_EQ(joined.vertices[4].u, picture->getAtlasRect().origin.x / page->getPixelsWide());
  EXPECT_EQ(renderer.getDraws()[1].texture, sheetA.get());
  EXPECT_EQ(renderer.getDraws()[2].texture, nullptr);
  EXPECT_FLOAT_EQ(renderer.getDraws()[2].vertices[0].v, 1.f);
  EXPECT_EQ(renderer.getDraws()[3].texture, sheetB.get());
  const auto& last = renderer.getDraws()[4];  // untextured, then the picture
  EXPECT_EQ(last.texture, page);
  ASSERT_EQ(last.vertexCount, 8u);
  EXPECT_FLOAT_EQ(last.vertices[0].u, whiteU);
}

TEST_F(RendererBatching, GlobalZOrdersDrawsAndKeepsSubmissionOrderAmongEquals) {
  renderer.beginFrame();
  // Submitted: A(z 1), B(z 0), A(z 0), B(z -1): drawn B(-1), B(0), A(0), A(1).
  quads[0].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 1, 0, 1.f);
  quads[1].init(sheetB.get(), BlendFunc::alphaPremultiplied(), 2, 0, 0.f);
  quads[2].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 3, 0, 0.f);
  quads[3].init(sheetB.get(), BlendFunc::alphaPremultiplied(), 4, 0, -1.f);
  for (int i = 0; i < 4; ++i) renderer.addCommand(&quads[i].command);
  renderer.endFrame();
  ASSERT_EQ(renderer.getDraws().size(), 2u);
  EXPECT_EQ(renderer.getDraws()[0].texture, sheetB.get());
  EXPECT_FLOAT_EQ(renderer.getDraws()[0].vertices[0].x, 4.f);
  EXPECT_FLOAT_EQ(renderer.getDraws()[0].vertices[4].x, 2.f);
  EXPECT_EQ(renderer.getDraws()[1].texture, sheetA.get());
  EXPECT_FLOAT_EQ(renderer.getDraws()[1].vertices[0].x, 3.f);
  EXPECT_FLOAT_EQ(renderer.getDraws()[1].vertices[4].x, 1.f);
}

// Each queue is sorted only when something was added to it with a lower z
// than the command before it; whatever the order of adding, every queue draws
// by global z and, among equals, in the order of adding. The same quads go to
// the frame's queue and, nested in it, to a group, by both kinds of adding.
TEST_F(RendererBatching, CommandsAddedOutOfZOrderDrawByZThenByAddingInEveryGroup) {
  struct Case {
    const char* name;
    std::vector<float> z;  // of the quads, in the order they are added
    float groupZ;          // of the group added after them
  } cases[] = {
      {"in order", {0, 0, 1, 1, 2}, 2},
      {"one step back", {0, 2, 1}, 2},
      {"back to an earlier z", {0, 1, 0, 1, 0}, 0},
      {"last below all", {3, 3, 2, 1, 0}, 3},
      {"the group below the quads", {1, 2, 2}, -1},
      {"the group between them", {0, 2, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t n = c.z.size();
    // Submission index i draws at x i (the frame's quads) or 100 + i (the group's).
    std::vector<std::pair<float, float>> top, nested;  // z, x
    for (int frame = 0; frame < 2; ++frame) {
      renderer.beginFrame();
      top.clear();
      nested.clear();
      for (size_t i = 0; i < n; ++i) {
        add(i, i % 3 != 0, static_cast<float>(i), c.z[i], sheetA.get());
        top.emplace_back(c.z[i], static_cast<float>(i));
      }
      renderer.pushGroup(c.groupZ);
      for (size_t i = 0; i < n; ++i) {
        add(n + i, i % 2 != 0, 100.f + static_cast<float>(i), c.z[n - 1 - i], sheetA.get());
        nested.emplace_back(c.z[n - 1 - i], 100.f + static_cast<float>(i));
      }
      renderer.popGroup();
      renderer.endFrame();
    }
    const auto byZ = [](const std::pair<float, float>& a, const std::pair<float, float>& b) {
      return a.first < b.first;
    };
    std::stable_sort(nested.begin(), nested.end(), byZ);
    top.emplace_back(c.groupZ, -1.f);  // where the group's quads go
    std::stable_sort(top.begin(), top.end(), byZ);
    std::vector<float> expected;
    for (const auto& [z, x] : top) {
      if (x >= 0.f)
        expected.push_back(x);
      else
        for (const auto& inner : nested) expected.push_back(inner.second);
    }
    EXPECT_EQ(drawnLeftEdges(), expected);
  }
}

// World quads of one state and z added one after another draw as one run,
// and a recording renderer still reports each of them: any change of state
// or z between two quads ends the run.
TEST_F(RendererBatching, WorldQuadsAddedOneAfterAnotherDrawAsRunsReportedQuadByQuad) {
  struct Step {
    Texture2D* texture;
    BlendFunc blend;
    float z;
  };
  const BlendFunc alpha = BlendFunc::alphaPremultiplied(), additive = BlendFunc::additive(),
                  straight = BlendFunc::alphaNonPremultiplied();
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<uint32_t> drawVertices;  // of each draw, in order
    std::vector<float> leftEdges;        // of the quads, in drawing order
  } cases[] = {
      {"one run", {{sheetA.get(), alpha, 0}, {sheetA.get(), alpha, 0}, {sheetA.get(), alpha, 0}}, {12}, {0, 1, 2}},
      {"a picture between",
       {{sheetA.get(), alpha, 0}, {sheetB.get(), alpha, 0}, {sheetA.get(), alpha, 0}},
       {4, 4, 4},
       {0, 1, 2}},
      {"a blend between",
       {{sheetA.get(), alpha, 0}, {sheetA.get(), straight, 0}, {sheetA.get(), alpha, 0}},
       {4, 4, 4},
       {0, 1, 2}},
      {"a blend sharing the draw between",
       {{sheetA.get(), alpha, 0}, {sheetA.get(), additive, 0}, {sheetA.get(), alpha, 0}},
       {12},
       {0, 1, 2}},
      {"a higher z between",
       {{sheetA.get(), alpha, 0}, {sheetA.get(), alpha, 1}, {sheetA.get(), alpha, 0}},
       {12},
       {0, 2, 1}},
      {"a lower z last",
       {{sheetA.get(), alpha, 1}, {sheetA.get(), alpha, 1}, {sheetB.get(), alpha, 1}, {sheetA.get(), alpha, 0}},
       {12, 4},
       {3, 0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer.beginFrame();
    for (size_t i = 0; i < c.steps.size(); ++i)
      add(i, true, static_cast<float>(i), c.steps[i].z, c.steps[i].texture, c.steps[i].blend);
    renderer.endFrame();
    std::vector<uint32_t> vertices;
    for (const auto& draw : renderer.getDraws()) vertices.push_back(draw.vertexCount);
    EXPECT_EQ(vertices, c.drawVertices);
    EXPECT_EQ(drawnLeftEdges(), c.leftEdges);
    // Each quad reported once, as itself, in drawing order.
    ASSERT_EQ(renderer.getCommands().size(), c.steps.size());
    EXPECT_EQ(renderer.getFrameStats().commands, c.steps.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
      ASSERT_EQ(renderer.getCommands()[i]->type, RenderCommand::Type::Quad);
      const auto* quad = static_cast<const QuadCommand*>(renderer.getCommands()[i]);
      EXPECT_EQ(quad->count, 1u);
      EXPECT_EQ(quad->firstVertex, 4 * static_cast<uint32_t>(c.leftEdges[i]));
      EXPECT_EQ(quad->globalZ, c.steps[static_cast<size_t>(c.leftEdges[i])].z);
    }
  }
}

TEST_F(RendererBatching, AGroupSortsOnItsOwnAndDrawsAsOneUnit) {
  renderer.beginFrame();
  quads[0].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 0, 0, 5.f);  // above the group
  renderer.addCommand(&quads[0].command);
  renderer.pushGroup();
  quads[1].init(sheetB.get(), BlendFunc::alphaPremultiplied(), 1, 0, 9.f);
  quads[2].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 2, 0, -9.f);
  renderer.addCommand(&quads[1].command);
  renderer.addCommand(&quads[2].command);
  renderer.popGroup();
  renderer.endFrame();
  // The group itself sits at z 0, below the z-5 quad; inside it -9 comes before 9.
  ASSERT_EQ(renderer.getDraws().size(), 3u);
  EXPECT_FLOAT_EQ(renderer.getDraws()[0].vertices[0].x, 2.f);
  EXPECT_FLOAT_EQ(renderer.getDraws()[1].vertices[0].x, 1.f);
  EXPECT_FLOAT_EQ(renderer.getDraws()[2].vertices[0].x, 0.f);
}

// More groups than the renderer starts with queues for, nested and side by
// side: each command lands in the group that was open when it was added.
TEST_F(RendererBatching, ManyGroupsKeepEachCommandInTheGroupItWasAddedTo) {
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    renderer.beginFrame();
    for (int i = 0; i < 30; ++i) {
      // Group i sits at z -i, so the groups draw last-made first; inside each
      // the quad added before the nested group comes after it (z 1 against 0).
      renderer.pushGroup(static_cast<float>(-i));
      quads[2 * i].init(sheetA.get(), BlendFunc::alphaPremultiplied(), static_cast<float>(2 * i), 0, 1.f);
      renderer.addCommand(&quads[2 * i].command);
      renderer.pushGroup();
      quads[2 * i + 1].init(sheetB.get(), BlendFunc::alphaPremultiplied(), static_cast<float>(2 * i + 1), 0);
      renderer.addCommand(&quads[2 * i + 1].command);
      renderer.popGroup();
      renderer.popGroup();
    }
    renderer.endFrame();
    ASSERT_EQ(renderer.getDraws().size(), 60u);
    for (int i = 0; i < 30; ++i) {
      EXPECT_FLOAT_EQ(renderer.getDraws()[2 * i].vertices[0].x, static_cast<float>(2 * (29 - i) + 1));
      EXPECT_FLOAT_EQ(renderer.getDraws()[2 * i + 1].vertices[0].x, static_cast<float>(2 * (29 - i)));
    }
  }
}

TEST_F(RendererBatching, StencilGroupsMarkTheirMaskAndContentDraws) {
  StencilCommand mask, content, end;
  mask.phase = StencilCommand::Phase::BeginMask;
  content.phase = StencilCommand::Phase::BeginContent;
  end.phase = StencilCommand::Phase::End;
  renderer.beginFrame();
  renderer.pushGroup();
  renderer.addCommand(&mask);
  quads[0].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 0, 0);
  renderer.addCommand(&quads[0].command);
  renderer.addCommand(&content);
  quads[1].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 1, 0);  // same material, still its own draw
  renderer.addCommand(&quads[1].command);
  renderer.addCommand(&end);
  renderer.popGroup();
  quads[2].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 2, 0);
  renderer.addCommand(&quads[2].command);
  renderer.endFrame();
  const auto& d = renderer.getDraws();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_TRUE(d[0].stencilMask);
  EXPECT_EQ(d[0].stencilDepth, 1);
  EXPECT_FALSE(d[1].stencilMask);
  EXPECT_EQ(d[1].stencilDepth, 1);
  EXPECT_EQ(d[2].stencilDepth, 0);
  EXPECT_EQ(renderer.getFrameStats().stencilGroups, 1u);
}

TEST_F(RendererBatching, ABatchNeverHoldsMoreVerticesThanSixteenBitIndicesReach) {
  // 20,000 quads of one texture: 80,000 vertices need two draw calls.
  std::vector<Quad> many(20000);
  renderer.setRecording(false);
  renderer.beginFrame();
  for (auto& q : many) {
    q.init(sheetA.get(), BlendFunc::alphaPremultiplied(), 0, 0);
    renderer.addCommand(&q.command);
  }
  renderer.endFrame();
  EXPECT_EQ(renderer.getFrameStats().drawCalls, 2u);
  EXPECT_EQ(renderer.getFrameStats().vertices, 80000u);
}

// One run of world quads longer than a draw call holds: split where the batch is full.
TEST_F(RendererBatching, ARunOfWorldQuadsSplitsWhereADrawCallIsFull) {
  const V3F_C4B_T2F corners[4] = {};
  renderer.beginFrame();
  for (int i = 0; i < 20000; ++i)
    renderer.addQuad(0.f, sheetA.get(), nullptr, BlendFunc::alphaPremultiplied(), corners);
  renderer.endFrame();
  ASSERT_EQ(renderer.getDraws().size(), 2u);
  const uint32_t full = Renderer::kMaxBatchVertices / 4 * 4;
  EXPECT_EQ(renderer.getDraws()[0].vertexCount, full);
  EXPECT_EQ(renderer.getDraws()[0].indexCount, full / 4 * 6);
  EXPECT_EQ(renderer.getDraws()[1].vertexCount, 80000u - full);
  EXPECT_EQ(renderer.getFrameStats().commands, 20000u);
}

TEST_F(RendererBatching, RenderIntoDrawsAtOnceAndLeavesTheFrameQueue) {
  RenderTarget target;
  ASSERT_TRUE(renderer.initRenderTarget(&target, 16, 8));
  EXPECT_EQ(target.texture->getPixelsWide(), 16);
  renderer.beginFrame();
  quads[0].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 0, 0);
  renderer.addCommand(&quads[0].command);
  renderer.renderInto(&target, true, Color4F(0, 0, 0, 0), [&] {
    quads[1].init(sheetB.get(), BlendFunc::alphaPremultiplied(), 1, 0);
    renderer.addCommand(&quads[1].command);
  });
  ASSERT_EQ(renderer.getDraws().size(), 1u);  // drawn before the frame's own commands
  EXPECT_EQ(renderer.getDraws()[0].target, &target);
  renderer.endFrame();
  ASSERT_EQ(renderer.getDraws().size(), 2u);
  EXPECT_EQ(renderer.getDraws()[1].texture, sheetA.get());
  EXPECT_EQ(renderer.getDraws()[1].target, nullptr);
  EXPECT_EQ(renderer.getFrameStats().targets, 1u);
}

TEST_F(RendererBatching, AMeshIsItsOwnDrawCallBetweenBatches) {
  Mesh* mesh = Mesh::create({0, 0, 0, 10, 0, 0, 0, 10, 0}, {}, {0, 0, 1, 0, 0, 1}, {0, 1, 2});
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->getVertexSizeInBytes(), 20);
  ASSERT_EQ(mesh->getVertexAttributes().size(), 2u);
  EXPECT_EQ(mesh->getVertexAttributes()[1].name, kAttributeTexCoord);
  ProgramState* state = ProgramState::create(Program::create("v", "f", "beam"));
  state->setUniformTexture("u_texture", sheetB.get());
  MeshCommand meshCommand;
  meshCommand.init(0.f, state, mesh, BlendFunc::additive(), Mat4::identity());
  renderer.beginFrame();
  quads[0].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 0, 0);
  quads[1].init(sheetA.get(), BlendFunc::alphaPremultiplied(), 1, 0);
  renderer.addCommand(&quads[0].command);
  renderer.addCommand(&meshCommand);
  renderer.addCommand(&quads[1].command);
  renderer.endFrame();
  const auto& d = renderer.getDraws();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[1].kind, HeadlessRenderer::Draw::Kind::Mesh);
  EXPECT_EQ(d[1].texture, sheetB.get());
  EXPECT_EQ(d[1].blendFunc, BlendFunc::additive());
  EXPECT_EQ(d[1].indexCount, 3u);
  // Vertex and index arrays that disagree make no mesh.
  EXPECT_EQ(Mesh::create({0, 0, 0, 1, 1, 1}, {}, {0, 0}, {0, 1}), nullptr);
  EXPECT_EQ(Mesh::create({0, 0, 0}, {}, {}, {0, 1}), nullptr);
}

// Draws of the premultiplied, additive and (ONE, ONE) blends with the
// standard program share one draw call while what they draw into is opaque
// (SharedBlend.h); each vertex tells how it finishes, and the commands keep
// their own blends.
TEST_F(RendererBatching, BlendsShareADrawOnlyWhileTheDestinationIsOpaque) {
  const BlendFunc alpha = BlendFunc::alphaPremultiplied(), additive = BlendFunc::additive(),
                  addColour{blend::ONE, blend::ONE}, straight = BlendFunc::alphaNonPremultiplied();
  Program* grey = Program::create("v", "f", "grey");
  Program* standard = Program::getStandard(Program::Standard::PositionTextureColorNoMvp);
  enum class Into { Window, TargetClearedOpaque, TargetClearedClear, TargetKept };
  struct Step {
    BlendFunc blend;
    Program* program;
  };
  struct Case {
    const char* name;
    Into into;
    float clearAlpha;  // of the window
    std::vector<Step> steps;
    std::vector<std::vector<uint8_t>> finishes;  // of each draw's quads (empty: drawn under its own blend)
  } cases[] = {
      {"normal, additive, (ONE, ONE), normal",
       Into::Window, 1.f, {{alpha, nullptr}, {additive, nullptr}, {addColour, nullptr}, {alpha, nullptr}},
       {{shared_blend::kAsIs, shared_blend::kAdditive, shared_blend::kAddColour, shared_blend::kAsIs}}},
      {"the standard program named", Into::Window, 1.f, {{additive, standard}, {alpha, standard}},
       {{shared_blend::kAdditive, shared_blend::kAsIs}}},
      {"one blend", Into::Window, 1.f, {{additive, nullptr}, {additive, nullptr}}, {{}}},
      {"a program of its own", Into::Window, 1.f, {{alpha, grey}, {additive, grey}}, {{}, {}}},
      {"a blend that never shares", Into::Window, 1.f, {{alpha, nullptr}, {straight, nullptr}}, {{}, {}}},
      {"after a draw that can lower the alpha", Into::Window, 1.f,
       {{straight, nullptr}, {alpha, grey}, {alpha, nullptr}, {additive, nullptr}}, {{}, {}, {}, {}}},
      {"a window cleared see-through", Into::Window, 0.f, {{alpha, nullptr}, {additive, nullptr}}, {{}, {}}},
      {"a target cleared opaque", Into::TargetClearedOpaque, 1.f, {{additive, nullptr}, {alpha, nullptr}},
       {{shared_blend::kAdditive, shared_blend::kAsIs}}},
      {"a target cleared see-through", Into::TargetClearedClear, 1.f, {{additive, nullptr}, {alpha, nullptr}},
       {{}, {}}},
      {"a target drawn over uncleared", Into::TargetKept, 1.f, {{additive, nullptr}, {alpha, nullptr}}, {{}, {}}},
  };
  RenderTarget target;
  ASSERT_TRUE(renderer.initRenderTarget(&target, 16, 8));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer.setClearColor(Color4F(0, 0, 0, c.clearAlpha));
    renderer.beginFrame();
    auto addSteps = [&] {
      for (size_t i = 0; i < c.steps.size(); ++i) {
        quads[i].init(sheetA.get(), c.steps[i].blend, static_cast<float>(i), 0, 0, c.steps[i].program);
        renderer.addCommand(&quads[i].command);
      }
    };
    if (c.into == Into::Window) {
      addSteps();
    } else {
      renderer.renderInto(&target, c.into != Into::TargetKept,
                          Color4F(0, 0, 0, c.into == Into::TargetClearedOpaque ? 1.f : 0.f), addSteps);
      // The frame's own draws after the pass share again, as the window allows.
      quads[10].init(sheetA.get(), additive, 10, 0);
      quads[11].init(sheetA.get(), alpha, 11, 0);
      renderer.addCommand(&quads[10].command);
      renderer.addCommand(&quads[11].command);
    }
    renderer.endFrame();
    std::vector<HeadlessRenderer::Draw> draws = renderer.getDraws();
    if (c.into != Into::Window) {
      ASSERT_FALSE(draws.empty());
      EXPECT_EQ(draws.back().target, nullptr);
      EXPECT_EQ(draws.back().finishes, std::vector<uint8_t>({1, 1, 1, 1, 0, 0, 0, 0}));
      draws.pop_back();
    }
    std::vector<std::vector<uint8_t>> finishes;
    for (const auto& draw : draws) {
      std::vector<uint8_t> perQuad;
      for (size_t v = 0; v < draw.finishes.size(); v += 4) {
        EXPECT_TRUE(std::all_of(draw.finishes.begin() + v, draw.finishes.begin() + v + 4,
                                [&](uint8_t f) { return f == draw.finishes[v]; }));
        perQuad.push_back(draw.finishes[v]);
      }
      if (!perQuad.empty()) {
        EXPECT_EQ(draw.blendFunc, alpha);
      }
      finishes.push_back(perQuad);
    }
    EXPECT_EQ(finishes, c.finishes);
    // The recorded commands keep their own blends.
    for (size_t i = 0; i < c.steps.size(); ++i)
      EXPECT_EQ(static_cast<const TrianglesCommand*>(renderer.getCommands()[i])->blendFunc, c.steps[i].blend);
  }
}

// A backend whose shared-batch program does not build draws each blend on its
// own, overlapping or not (the standard program would draw an additive part
// as a normal one).
TEST_F(RendererBatching, ABackendThatCannotShareDrawsEachBlendOnItsOwn) {
  struct CannotShare : HeadlessRenderer {
    CannotShare() { setCanShareBlends(false); }
  } cannot;
  const BlendFunc alpha = BlendFunc::alphaPremultiplied(), additive = BlendFunc::additive();
  cannot.beginFrame();
  const BlendFunc blends[] = {alpha, additive, alpha, additive, alpha, additive};
  for (size_t i = 0; i < 6; ++i) {
    quads[i].init(sheetA.get(), blends[i], static_cast<float>(i) * 40.f, 0, 0);
    cannot.addCommand(&quads[i].command);
  }
  cannot.endFrame();
  ASSERT_EQ(cannot.getDraws().size(), 2u) << "apart, each blend gathers its own draw";
  for (const auto& draw : cannot.getDraws()) EXPECT_TRUE(draw.finishes.empty());
  // Overlapping, they keep their order: one draw each.
  cannot.beginFrame();
  for (size_t i = 0; i < 6; ++i) {
    quads[i].init(sheetA.get(), blends[i], 0, 0, 0);
    cannot.addCommand(&quads[i].command);
  }
  cannot.endFrame();
  ASSERT_EQ(cannot.getDraws().size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(cannot.getDraws()[i].blendFunc, blends[i]);
}
