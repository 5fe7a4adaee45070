/*
 * Draws clipping nodes, colour layers, draw nodes and progress timers in a headless world and
 * checks what reaches the renderer. Most tests add nodes to a running scene, step one frame and
 * then read the recorded draws or the command list behind them. The bar test needs no frame, since
 * it reads the timer's vertices directly. Shapes are compared by their bounding box, vertex and
 * index counts, colour and stencil depth.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/scene/drawing/DrawingWorld.h"

using namespace engine;
using drawing_test::DrawingWorld;

namespace {

class ShapesAndClipping : public DrawingWorld {
 protected:
  void SetUp() override {
    writePicture("box.png", 100, 50, 255, 255, 255);
    scene = Scene::create();
    world.run(scene);
  }
  // A wrong count is recorded but does not stop the test, so at least one draw must exist before
  // front() is called. The result refers into the renderer's own list, so the tests read it before
  // stepping again.
  const HeadlessRenderer::Draw& onlyDraw() {
    EXPECT_EQ(renderer.getDraws().size(), 1u);
    return renderer.getDraws().front();
  }
  Scene* scene = nullptr;
};

struct Bounds {
  float minX, minY, maxX, maxY;
};
Bounds boundsOf(const std::vector<V3F_C4B_T2F>& v) {
  // The box starts inside out, so the first vertex sets all four sides. An empty list returns it
  // unchanged, with the minimum above the maximum.
  Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& p : v) {
    b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
    b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
  }
  return b;
}

}  // namespace

TEST_F(ShapesAndClipping, AClippingNodeDrawsItsStencilAsAMaskGroupAroundItsChildren) {
  auto* stencil = DrawNode::create();
  Vec2 rect[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  stencil->drawSolidPoly(rect, 4, Color4F(0, 0, 0, 1));
  auto* clip = ClippingNode::create(stencil);
  clip->setInverted(true);
  clip->setAlphaThreshold(0.f);
  clip->addChild(Sprite::create("box.png"));
  scene->addChild(clip);
  scene->addChild(Sprite::create("box.png"));  // outside the group
  world.step();

  const auto& d = renderer.getDraws();
  // The mask comes first at depth 1, then the clipped sprite at the same depth, then the sprite
  // outside at depth 0.
  ASSERT_EQ(d.size(), 3u);
  EXPECT_TRUE(d[0].stencilMask);
  EXPECT_EQ(d[0].texture, nullptr);  // the draw node
  EXPECT_EQ(d[0].stencilDepth, 1);
  EXPECT_FALSE(d[1].stencilMask);
  EXPECT_EQ(d[1].stencilDepth, 1);
  EXPECT_EQ(d[2].stencilDepth, 0);
  EXPECT_EQ(renderer.getFrameStats().stencilGroups, 1u);
  // The inversion and the threshold travel on the stencil command that opens the group, not on the
  // draws.
  const auto* mask = static_cast<const StencilCommand*>(renderer.getCommands()[0]);
  ASSERT_EQ(mask->type, RenderCommand::Type::Stencil);
  EXPECT_TRUE(mask->inverted);
  EXPECT_FLOAT_EQ(mask->alphaThreshold, 0.f);
}

// Inside the mask the children keep the walk's z order: those below the
// clipping node first, nearest last, all between the content's start and end.
TEST_F(ShapesAndClipping, AClippingNodesChildrenDrawInZOrderInsideTheMask) {
  auto* stencil = DrawNode::create();
  Vec2 rect[4] = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  stencil->drawSolidPoly(rect, 4, Color4F(0, 0, 0, 1));
  auto* clip = ClippingNode::create(stencil);
  // The x position serves as the child's name. They are added out of order, and sorting by z gives
  // 100, 200, 300, 400, where the last two share z 1 and keep the order they were added in.
  const struct {
    float x;
    int z;
  } children[] = {{300, 1}, {200, -1}, {100, -2}, {400, 1}};
  for (const auto& c : children) {
    auto* child = DrawNode::create();
    child->drawSolidPoly(rect, 4, Color4F(1, 1, 1, 1));
    child->setPosition(c.x, 0);
    clip->addChild(child, c.z);
  }
  scene->addChild(clip);
  world.step();

  std::vector<float> inside;
  // inContent is true only while the latest stencil command is BeginContent. ended stays true once
  // set, so a child drawn after the group would be caught.
  bool inContent = false, ended = false;
  for (const RenderCommand* command : renderer.getCommands()) {
    if (command->type == RenderCommand::Type::Stencil) {
      const auto phase = static_cast<const StencilCommand*>(command)->phase;
      inContent = phase == StencilCommand::Phase::BeginContent;
      ended = ended || phase == StencilCommand::Phase::End;
    } else if (command->type == RenderCommand::Type::Triangles) {
      // Element 12 of the column-major matrix is the x translation. The stencil shape sits at 0,
      // so the test below leaves it out and keeps the children.
      const float x = static_cast<const TrianglesCommand*>(command)->modelView.m[12];
      if (x > 0.f) {
        EXPECT_TRUE(inContent && !ended) << "child at " << x << " drawn outside the mask's content";
        inside.push_back(x);
      }
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(inside, (std::vector<float>{100, 200, 300, 400}));
}

TEST_F(ShapesAndClipping, NestedClippingNodesDeepenTheStencilAndAStencilChildIsDrawnTwice) {
  Sprite* stencil = Sprite::create("box.png");
  auto* outer = ClippingNode::create(stencil);
  outer->addChild(stencil);  // as the screens do: the stencil picture is visible too
  auto* inner = ClippingNode::create(Sprite::create("box.png"));
  inner->addChild(Sprite::create("box.png"));
  outer->addChild(inner);
  scene->addChild(outer);
  world.step();
  const auto& d = renderer.getDraws();
  // The outer mask, the same picture as a visible child, the inner mask and the inner child. The
  // inner pair is at depth 2 because its group opens inside the outer one.
  ASSERT_EQ(d.size(), 4u);
  EXPECT_TRUE(d[0].stencilMask);
  EXPECT_EQ(d[0].stencilDepth, 1);
  EXPECT_FALSE(d[1].stencilMask);  // the stencil as a child
  EXPECT_TRUE(d[2].stencilMask);
  EXPECT_EQ(d[2].stencilDepth, 2);
  EXPECT_EQ(d[3].stencilDepth, 2);
  EXPECT_TRUE(stencil->isRunning());
}

TEST_F(ShapesAndClipping, AColourLayerFillsItsSizeWithThePremultipliedColour) {
  auto* layer = LayerColor::create(Color4B(200, 100, 50, 128), 300, 200);
  layer->setPosition(10, 20);
  scene->addChild(layer);
  world.step();
  const auto& d = onlyDraw();
  // The colour is scaled by 128 / 255, so 200, 100, 50 becomes 100, 50, 25 after rounding, while
  // alpha stays 128.
  EXPECT_EQ(d.vertices[0].color, Color4B(100, 50, 25, 128));
  Bounds b = boundsOf(d.vertices);
  EXPECT_FLOAT_EQ(b.minX, 10.f);
  EXPECT_FLOAT_EQ(b.maxX, 310.f);
  EXPECT_FLOAT_EQ(b.maxY, 220.f);
  layer->setOpacity(0);
  world.step();
  // A fully transparent layer sends no draw at all.
  EXPECT_TRUE(renderer.getDraws().empty());
}

TEST_F(ShapesAndClipping, DrawNodeShapesBecomeTrianglesInOneCommand) {
  auto* shapes = DrawNode::create();
  shapes->drawDot(Vec2(0, 0), 5, Color4F(1, 0, 0, 1));
  size_t dot = shapes->getVertexCount();
  shapes->drawSolidRect(Vec2(10, 10), Vec2(20, 30), Color4F(0, 1, 0, 0.5f));
  Vec2 tri[3] = {{0, 0}, {10, 0}, {0, 10}};
  shapes->drawPolygon(tri, 3, Color4F(0, 0, 1, 1), 1.f, Color4F(1, 1, 1, 1));
  shapes->drawPolygon(tri, 2, Color4F(0, 0, 1, 1), 0.f, Color4F());  // too few points: nothing
  scene->addChild(shapes);
  world.step();
  const auto& d = onlyDraw();
  // One centre vertex and 24 around the rim, which make the 24 triangles counted below.
  EXPECT_EQ(dot, 25u);
  EXPECT_EQ(d.vertexCount, shapes->getVertexCount());
  // dot 24 triangles, rectangle 2, triangle 1, each of 3 border segments 2 + two end dots of 24.
  EXPECT_EQ(d.indexCount, 3u * (24 + 2 + 1 + 3 * (2 + 48)));
  // Shapes are appended in call order, so the vertex after the dot's is the rectangle's first.
  // Green and alpha are both 0.5 * 255, rounded to 128, which shows the colour premultiplied once.
  EXPECT_EQ(d.vertices[dot].color, Color4B(0, 128, 0, 128));
  shapes->clear();
  world.step();
  EXPECT_TRUE(renderer.getDraws().empty());
}

TEST_F(ShapesAndClipping, BarProgressGrowsFromItsMidpointAlongTheChangingAxis) {
  // An axis whose rate is 0 stays at full size, and the other is cut to the percentage around the
  // midpoint. In the third case 50 of the 100 points are shown, half on either side of the centre,
  // from 25 to 75. In the last, 40 percent of the height of 50 is 20.
  struct Case {
    Vec2 midpoint, rate;
    float percent;
    Bounds expected;  // node space of a 100 x 50 picture
  } cases[] = {
      {{0, 0}, {1, 0}, 25, {0, 0, 25, 50}},
      {{1, 0.5f}, {1, 0}, 25, {75, 0, 100, 50}},
      {{0.5f, 0.5f}, {1, 0}, 50, {25, 0, 75, 50}},
      {{0, 0}, {0, 1}, 40, {0, 0, 100, 20}},
  };
  for (const Case& c : cases) {
    auto* bar = ProgressTimer::create(Sprite::create("box.png"));
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(c.percent);
    Bounds b = boundsOf(bar->getVertices());
    EXPECT_FLOAT_EQ(b.minX, c.expected.minX);
    EXPECT_FLOAT_EQ(b.minY, c.expected.minY);
    EXPECT_FLOAT_EQ(b.maxX, c.expected.maxX);
    EXPECT_FLOAT_EQ(b.maxY, c.expected.maxY);
  }
}

TEST_F(ShapesAndClipping, RadialProgressSweepsClockwiseFromTwelve) {
  auto* ring = ProgressTimer::create(Sprite::create("box.png"));
  ring->setType(ProgressTimer::Type::RADIAL);
  ring->setPercentage(0.f);
  scene->addChild(ring);
  world.step();
  // At zero percent there is no area to fill, so nothing is sent to the renderer.
  EXPECT_TRUE(renderer.getDraws().empty());

  ring->setPercentage(25.f);  // centre, top middle, top-right corner, right middle
  // A quarter turn covers the top right of the 100 x 50 picture: (50, 25), (50, 50), (100, 50) and
  // (100, 25).
  Bounds b = boundsOf(ring->getVertices());
  EXPECT_FLOAT_EQ(b.minX, 50.f);
  EXPECT_FLOAT_EQ(b.minY, 25.f);
  EXPECT_FLOAT_EQ(b.maxX, 100.f);
  EXPECT_FLOAT_EQ(b.maxY, 50.f);
  EXPECT_EQ(ring->getVertices().size(), 4u);

  ring->setPercentage(100.f);  // the whole picture: every corner
  b = boundsOf(ring->getVertices());
  EXPECT_FLOAT_EQ(b.minX, 0.f);
  EXPECT_FLOAT_EQ(b.minY, 0.f);
  // The centre, the top middle, four corners and the top middle again to close the sweep.
  EXPECT_EQ(ring->getVertices().size(), 7u);
  // Percentages above 100 are held at 100.
  ring->setPercentage(250.f);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 100.f);
  world.step();
  EXPECT_EQ(renderer.getDraws().size(), 1u);
}
