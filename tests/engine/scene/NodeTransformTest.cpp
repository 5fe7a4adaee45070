// Node transforms, space conversions, bounding boxes, colour cascading and the drawing walk.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Angles.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/world/HeadlessWorld.h"

using namespace engine;

namespace {

// Allows 0.001 per coordinate because turned and scaled points pick up float rounding. Both checks
// are EXPECT, so a bad x still lets y be reported.
void expectNear(const Vec2& a, const Vec2& b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class NodeTransform : public ::testing::Test {
 protected:
  // Google Test builds a new fixture object for each test, so each one gets its own world and the
  // director settings made through it.
  testing_support::HeadlessWorld world;
};

}  // namespace

TEST_F(NodeTransform, PositionAnchorScaleAndClockwiseRotation) {
  Node* n = Node::create();
  n->setContentSize(Size(100, 50));
  n->setAnchorPoint(Vec2(0.5f, 0.5f));
  n->setPosition(200, 100);
  // The anchor lands on the position.
  expectNear(n->convertToWorldSpace(Vec2(50, 25)), {200, 100});
  // The AR calls measure from the anchor instead of the lower left corner, so (0, 0) here is the
  // same point as (50, 25) above.
  expectNear(n->convertToWorldSpaceAR(Vec2(0, 0)), {200, 100});
  n->setScale(2.f);
  // Scaling is about the anchor: (100, 25) lies 50 to its right, doubled to 100, so x is 200 + 100
  // and y stays at 100.
  expectNear(n->convertToWorldSpace(Vec2(100, 25)), {300, 100});
  // 90 degrees clockwise: the node's x axis points down.
  n->setScale(1.f);
  n->setRotation(90.f);
  // The offset (50, 0) from the anchor turns into (0, -50), giving (200, 100 - 50).
  expectNear(n->convertToWorldSpace(Vec2(100, 25)), {200, 50});
  // And back.
  expectNear(n->convertToNodeSpace(Vec2(200, 50)), {100, 25});
  expectNear(n->convertToNodeSpaceAR(Vec2(200, 50)), {50, 0});
}

TEST_F(NodeTransform, RotationSkewYOf180MirrorsLeftToRight) {
  Node* n = Node::create();
  n->setContentSize(Size(40, 20));
  n->setRotationSkewY(180.f);
  // No anchor is set here, so the node turns about its own corner: x changes sign and y is
  // untouched.
  expectNear(n->convertToWorldSpace(Vec2(40, 20)), {-40, 20});
  // Reset first, because both skews at 180 together would be a plain half turn, ending at (-40,
  // -20).
  n->setRotationSkewY(0.f);
  n->setRotationSkewX(180.f);
  expectNear(n->convertToWorldSpace(Vec2(40, 20)), {40, -20});
}

// Turned by whole quarter turns a node lies exactly square to its parent (a
// float sine of pi is not 0, which leaves a turned beam's edges a hair off
// square and so out of the renderer's rectangle clipping); other angles keep
// the sine and cosine of their radians.
TEST_F(NodeTransform, WholeQuarterTurnsLieExactlySquare) {
  // The two angles act on separate halves of the matrix: rotationY gives a and b, rotationX gives
  // c and d. The last two cases, with 180 on one side only, tell them apart.
  struct Case {
    float rotationX, rotationY;
    AffineTransform expected;
  };
  // Negative angles and angles past a full turn must land on the same exact values: -90 equals
  // 270, and 450 equals 90.
  const Case cases[] = {{90.f, 90.f, {0.f, -1.f, 1.f, 0.f}},     {180.f, 180.f, {-1.f, 0.f, 0.f, -1.f}},
                        {270.f, 270.f, {0.f, 1.f, -1.f, 0.f}},   {-90.f, -90.f, {0.f, 1.f, -1.f, 0.f}},
                        {-180.f, -180.f, {-1.f, 0.f, 0.f, -1.f}}, {450.f, 450.f, {0.f, -1.f, 1.f, 0.f}},
                        {360.f, 360.f, {1.f, 0.f, 0.f, 1.f}},     {720.f, 0.f, {1.f, 0.f, 0.f, 1.f}},
                        {0.f, 180.f, {-1.f, 0.f, 0.f, 1.f}},      {180.f, 0.f, {1.f, 0.f, 0.f, -1.f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rotationX << ", " << c.rotationY);
    Node* n = Node::create();
    n->setRotationSkewX(c.rotationX);
    n->setRotationSkewY(c.rotationY);
    const AffineTransform& t = n->getNodeToParentAffineTransform();
    // EXPECT_EQ compares floats exactly, so even a residue near 1e-7 fails. A negative zero still
    // passes, since it compares equal to 0.
    EXPECT_EQ(t.a, c.expected.a);
    EXPECT_EQ(t.b, c.expected.b);
    EXPECT_EQ(t.c, c.expected.c);
    EXPECT_EQ(t.d, c.expected.d);
  }
  // 89.9 and 180.5 sit close to quarter turns, so snapping with too wide a tolerance would show up
  // here.
  for (float turn : {45.f, 89.9f, 180.5f, -30.f}) {
    SCOPED_TRACE(turn);
    Node* n = Node::create();
    n->setRotation(turn);
    const AffineTransform& t = n->getNodeToParentAffineTransform();
    // Rotation is clockwise in degrees while cos and sin count anticlockwise, hence the minus. The
    // match is exact, so the node has to reach the same float results as this expression.
    EXPECT_EQ(t.a, std::cos(degreesToRadians(-turn)));
    EXPECT_EQ(t.b, std::sin(degreesToRadians(-turn)));
  }
}

TEST_F(NodeTransform, SkewShearsAlongTheAxes) {
  Node* n = Node::create();
  n->setSkewX(45.f);
  // A 45 degree skew moves x by y times tan 45, so a height of 10 shifts the point 10 to the
  // right.
  expectNear(n->convertToWorldSpace(Vec2(0, 10)), {10, 10});
  n->setSkewX(0.f);
  n->setSkewY(45.f);
  expectNear(n->convertToWorldSpace(Vec2(10, 0)), {10, 10});
}

TEST_F(NodeTransform, NestedTransformsCompose) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setPosition(100, 100);
  parent->setScale(2.f);
  child->setPosition(10, 0);
  child->setRotation(90.f);
  // Worked from the inside out: (5, 0) turns to (0, -5), the child's position makes it (10, -5),
  // the parent's scale (20, -10), and its position (120, 90).
  expectNear(child->convertToWorldSpace(Vec2(5, 0)), {120, 90});
  expectNear(child->convertToNodeSpace(Vec2(120, 90)), {5, 0});
  // The matrices must agree with the convert calls in both directions.
  Mat4 m = child->getNodeToWorldTransform();
  expectNear(m.transformPoint(Vec2(5, 0)), {120, 90});
  expectNear(child->getWorldToNodeTransform().transformPoint(Vec2(120, 90)), {5, 0});
}

TEST_F(NodeTransform, BoundingBoxInTheParentsSpace) {
  Node* n = Node::create();
  n->setContentSize(Size(100, 50));
  n->setAnchorPoint(Vec2(0.5f, 0.5f));
  n->setPosition(0, 0);
  EXPECT_EQ(n->getBoundingBox(), Rect(-50, -25, 100, 50));
  n->setRotation(90.f);
  // A quarter turn swaps the sides: the box now spans -25 to 25 across and -50 to 50 up.
  Rect r = n->getBoundingBox();
  EXPECT_NEAR(r.getMinX(), -25.f, 1e-3f);
  EXPECT_NEAR(r.getMaxY(), 50.f, 1e-3f);
  // Edges are inside.
  EXPECT_TRUE(r.containsPoint(Vec2(25.f, 50.f)));
}

TEST_F(NodeTransform, LayersAndScenesTurnAboutTheirCentreButArePlacedByTheirCorner) {
  Layer* layer = Layer::create();
  EXPECT_EQ(layer->getContentSize(), world.director()->getWinSize());
  // With a centred anchor placed in the ordinary way, this corner would land at (-400, -240).
  expectNear(layer->convertToWorldSpace(Vec2(0, 0)), {0, 0});
  layer->setScale(0.5f);
  expectNear(layer->convertToWorldSpace(Vec2(400, 240)), {400, 240});  // the centre stays put
}

TEST_F(NodeTransform, OpacityAndColourCascadeOnlyWhenAsked) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor(Color3B(100, 200, 50));
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  EXPECT_EQ(child->getDisplayedColor(), Color3B::white());
  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  // Switching the cascade on reaches existing children at once, with no frame in between.
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  EXPECT_EQ(child->getDisplayedColor(), Color3B(100, 200, 50));
  child->setOpacity(128);
  EXPECT_EQ(child->getOpacity(), 128);
  // Displayed opacity is the product of both: 128 * 128 / 255 is about 64. The child's own value
  // stays 128.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  // A child added later takes the cascade at once.
  Node* late = Node::create();
  parent->addChild(late);
  EXPECT_EQ(late->getDisplayedOpacity(), 128);
  parent->setCascadeOpacityEnabled(false);
  // This 128 is the child's own opacity, no longer multiplied by the parent's.
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTransform, LayerColorHoldsItsFill) {
  LayerColor* l = LayerColor::create(Color4B(10, 20, 30, 40), 50, 60);
  EXPECT_EQ(l->getContentSize(), Size(50, 60));
  EXPECT_EQ(l->getFillColor(), Color4B(10, 20, 30, 40));
  l->changeWidthAndHeight(5, 6);
  EXPECT_EQ(l->getContentSize(), Size(5, 6));
  EXPECT_EQ(LayerColor::create(Color4B(0, 0, 0, 255))->getContentSize(), world.director()->getWinSize());
}

namespace {

// Journals its draw call and the x of its model-view matrix.
class DrawProbe : public Node {
 public:
  // The probe is autoreleased, so it must be added to a parent to live on. It keeps only a pointer
  // to the journal, which has to outlive the last frame drawn.
  static DrawProbe* create(std::vector<std::string>* journal, const std::string& name) {
    auto* p = new DrawProbe(journal, name);
    p->autorelease();
    return p;
  }
  void draw(Renderer*, const Mat4& transform, uint32_t) override {
    m_journal->push_back(m_name);
    // Element 12 is the x translation of the column-major matrix.
    lastX = transform.m[12];
  }
  // Changes only when the probe is drawn, so a hidden probe keeps the value of its last walk.
  float lastX = 0.f;

 private:
  DrawProbe(std::vector<std::string>* journal, std::string name) : m_journal(journal), m_name(std::move(name)) {}
  std::vector<std::string>* m_journal;
  std::string m_name;
};

// A scene whose frames run the drawing walk into a renderer that is never
// called: the probes above journal what the walk draws.
Scene* walkOnlyScene(testing_support::HeadlessWorld& world) {
  static int token;
  world.director()->setRenderer(reinterpret_cast<Renderer*>(&token));
  return Scene::create();
}

}  // namespace

TEST_F(NodeTransform, DrawingWalkOrderSkipsInvisibleAndFollowsMoves) {
  std::vector<std::string> journal;
  Scene* scene = walkOnlyScene(world);
  DrawProbe* parent = DrawProbe::create(&journal, "parent");
  DrawProbe* under = DrawProbe::create(&journal, "under");
  DrawProbe* over = DrawProbe::create(&journal, "over");
  DrawProbe* hidden = DrawProbe::create(&journal, "hidden");
  DrawProbe* hiddenChild = DrawProbe::create(&journal, "hiddenChild");
  scene->addChild(parent);
  // Added out of z order on purpose, so the expected order can come only from the local z values.
  parent->addChild(over, 1);
  parent->addChild(under, -1);
  parent->addChild(hidden, 0);
  hidden->addChild(hiddenChild);
  hidden->setVisible(false);
  world.run(scene);
  // Starting the scene already draws one frame. hiddenChild is visible itself but goes missing
  // with its parent.
  EXPECT_EQ(journal, (std::vector<std::string>{"under", "parent", "over"}));
  // Moving the parent reaches the children's matrices on the next walk.
  parent->setPosition(30, 0);
  over->setPosition(5, 0);
  world.step();
  EXPECT_FLOAT_EQ(under->lastX, 30.f);
  EXPECT_FLOAT_EQ(over->lastX, 35.f);
}

TEST_F(NodeTransform, ChildrenBelowTheParentAreDrawnBeforeItAsChildrenGoAndChangeZ) {
  std::vector<std::string> journal;
  Scene* scene = walkOnlyScene(world);
  DrawProbe* parent = DrawProbe::create(&journal, "parent");
  DrawProbe* deep = DrawProbe::create(&journal, "deep");
  DrawProbe* under = DrawProbe::create(&journal, "under");
  DrawProbe* over = DrawProbe::create(&journal, "over");
  scene->addChild(parent);
  parent->addChild(over, 1);
  parent->addChild(under, -1);
  parent->addChild(deep, -2);
  world.run(scene);
  // The steps run in order on one tree, so each expected list builds on the changes before it;
  // reordering them breaks the later ones.
  const struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> drawn;
  } steps[] = {
      {"a child below goes", [&] { parent->removeChild(under); }, {"deep", "parent", "over"}},
      {"the child above goes below", [&] { over->setLocalZOrder(-5); }, {"over", "deep", "parent"}},
      {"every child below goes but one", [&] { parent->removeChild(deep); }, {"over", "parent"}},
      {"the last child below goes", [&] { parent->removeChild(over); }, {"parent"}},
  };
  for (const Step& step : steps) {
    step.change();
    // Drops what earlier frames wrote, so the comparison sees exactly one walk.
    journal.clear();
    world.step();
    EXPECT_EQ(journal, step.drawn) << step.what;
  }
}

TEST_F(NodeTransform, ANodeShownAgainIsDrawnWhereItsParentMovedWhileItWasHidden) {
  std::vector<std::string> journal;
  Scene* scene = walkOnlyScene(world);
  Node* holder = Node::create();
  DrawProbe* probe = DrawProbe::create(&journal, "probe");
  scene->addChild(holder);
  holder->addChild(probe);
  world.run(scene);
  EXPECT_FLOAT_EQ(probe->lastX, 0.f);
  probe->setVisible(false);
  holder->setPosition(40, 0);
  // This frame passes while the probe is skipped, so the holder's move is already handled for the
  // others. Without it the test would not show that the probe catches up later.
  world.step();
  probe->setVisible(true);
  world.step();
  EXPECT_FLOAT_EQ(probe->lastX, 40.f);
}
