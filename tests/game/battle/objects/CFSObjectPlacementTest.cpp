// Where an object is, whether it is inside the battle area, and the looks
// and pauses handed down its children.

#include <gtest/gtest.h>

#include "tests/support/battle/BattleFixture.h"

using engine::Node;
using engine::Vec2;
using objects_test::TestObject;

namespace {

// Three nested nodes, object, child and grandchild, show how far a call travels: depth 0 touches
// the starting node, 1 adds its children and 2 the grandchildren. The object starts outside the
// field, and each test adds it when it needs a battle, since the area check and the box corners
// depend on one.
class Placement : public FieldBattleFixture {
 protected:
  void SetUp() override {
    FieldBattleFixture::SetUp();
    object = TestObject::create();
    child = Node::create();
    grandchild = Node::create();
    object->addChild(child);
    child->addChild(grandchild);
  }
  TestObject* object = nullptr;
  Node* child = nullptr;
  Node* grandchild = nullptr;
};

}  // namespace

TEST_F(Placement, CentreAddsTheHolderAndTheStartOffsetMovesPlacement) {
  object->setInit(Vec2(3, -4));
  object->setPositionOut(Vec2(10, 10));
  // The start offset is added on placement: (10, 10) + (3, -4).
  EXPECT_EQ(object->getPosition(), Vec2(13, 6));
  EXPECT_EQ(object->getCenterPosition(), Vec2(13, 6));
  field->addObject(object, Vec2(100, 50));
  EXPECT_EQ(object->getCenterPosition(), Vec2(113, 56));
}

TEST_F(Placement, BattleAreaIsTheFieldCentredOnTheView) {
  // A field twice as tall as the 800 x 480 view spans y from -240 to 720.
  field->contentSize = engine::Size(800, 960);
  EXPECT_FALSE(object->isScreenInner());  // in no battle
  Node* holder = field->addObject(object);
  // The limits themselves count as inside, and one unit beyond them is outside.
  const std::pair<Vec2, bool> cases[] = {{Vec2(400, 240), true},   {Vec2(0, -240), true},
                                         {Vec2(800, 720), true},   {Vec2(400, -241), false},
                                         {Vec2(400, 721), false},  {Vec2(-1, 0), false}};
  for (const auto& [at, inside] : cases) {
    // The object sits at the holder's origin, so moving the holder alone moves the tested point.
    holder->setPosition(at);
    EXPECT_EQ(object->isScreenInner(), inside) << at.x << "," << at.y;
  }
}

TEST_F(Placement, LooksAndPausesReachTheGivenDepth) {
  field->addObject(object);
  // A null node means starting from the object itself. Depth 1 stops short of the grandchild,
  // which stays at 255.
  object->setOpacityZenq(nullptr, 1);
  EXPECT_EQ(object->getOpacity(), 0);
  EXPECT_EQ(child->getOpacity(), 0);
  EXPECT_EQ(grandchild->getOpacity(), 255);

  object->setFadeIn(0.25f, nullptr, 2);
  frames(10);
  EXPECT_EQ(object->getOpacity(), 255);
  EXPECT_EQ(grandchild->getOpacity(), 255);

  // Starting from the child with depth 0 fades that node alone; neither its parent nor its own
  // child follows. 0.25 s is 10 frames.
  object->setFadeOut(0.25f, child, 0);
  frames(10);
  EXPECT_EQ(child->getOpacity(), 0);
  EXPECT_EQ(object->getOpacity(), 255);
  EXPECT_EQ(grandchild->getOpacity(), 255);

  int ticks[3] = {};
  Node* nodes[3] = {object, child, grandchild};
  // `i` is captured by value so that each callback keeps its own slot.
  for (int i = 0; i < 3; ++i) nodes[i]->schedule([&ticks, i](float) { ++ticks[i]; }, "tick");
  object->pauseTo(nullptr, 1);
  frames(2);
  EXPECT_EQ(ticks[0], 0);
  EXPECT_EQ(ticks[1], 0);
  // The grandchild goes on ticking under two paused ancestors: a pause reaches only the nodes
  // within the depth.
  EXPECT_EQ(ticks[2], 2);
  object->resumeTo(nullptr, 1);
  frames(1);
  EXPECT_EQ(ticks[0], 1);
  EXPECT_EQ(ticks[1], 1);
}

TEST_F(Placement, ShowAndHideAllTouchOnlyDirectChildren) {
  object->hideAll();
  EXPECT_FALSE(child->isVisible());
  EXPECT_TRUE(grandchild->isVisible());
  EXPECT_TRUE(object->isVisible());
  object->showAll();
  EXPECT_TRUE(child->isVisible());
}

TEST_F(Placement, BoxesFollowTheObjectTransform) {
  object->addCollide("obb(10,0,4,2)", "idle", 0, true, Vec2(0.5f, 0.5f));
  object->setRotation(90);  // nodes turn clockwise
  object->setScale(2);
  // Must come before the updates, as corners are not computed outside a battle.
  field->addObject(object, Vec2(100, 100));
  object->updateOBB(0);
  object->updateABB(0);
  const CCollideOBB* box = object->getCollide(0);
  // The box centre (10, 0) is scaled to (20, 0) and turned clockwise to (0, -20).
  const Vec2 centre = (box->getCorner(0) + box->getCorner(2)) * 0.5f;
  EXPECT_NEAR(centre.x, 100.f, 1e-3f);
  EXPECT_NEAR(centre.y, 80.f, 1e-3f);
  // The 4 x 2 box doubles to 8 x 4, and the quarter turn swaps its sides.
  EXPECT_NEAR(box->getBounds().size.width, 4.f, 1e-3f);
  EXPECT_NEAR(box->getBounds().size.height, 8.f, 1e-3f);
}
