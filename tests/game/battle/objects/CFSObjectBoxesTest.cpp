// Box lists of an object: descriptors, the current list, battle-layer corners
// and the object-against-object test.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "tests/support/battle/BattleFixture.h"

using engine::Vec2;
using objects_test::TestObject;

namespace {

// Each test builds objects from box descriptors, places them in the field and compares the
// resulting boxes with corners worked out by hand. The descriptor fills named lists, of which one
// is current, and the queries by index, tag or hurt ratio are checked on that list. Corners are
// filled only by a refresh made while the object is in the field, so `boxed` adds the object first
// and refreshes last. Tests that look only at options, tags or list names skip the refresh.
class Boxes : public FieldBattleFixture {
 protected:
  // An object at `position` inside a holder at `holder`, boxed and refreshed.
  TestObject* boxed(const std::string& descriptor, const Vec2& holder, const Vec2& position = Vec2()) {
    TestObject* object = TestObject::create();
    object->addCollide(descriptor, "idle", 0, true, Vec2(0.5f, 0.5f));
    object->setPosition(position);
    field->addObject(object, holder);
    refresh(object);
    return object;
  }
  static void refresh(CFSObject* object) {
    object->updateOBB(0.025f);
    object->updateABB(0.025f);
  }
};

void expectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

TEST_F(Boxes, CornersAreInBattleLayerCoordinates) {
  field->setPosition(Vec2(30, 20));  // the battle layer itself is moved
  TestObject* object = boxed("obb(0,0,12,12)", Vec2(90, 40), Vec2(10, 10));
  CCollideOBB* box = object->getCollide(0);
  ASSERT_NE(box, nullptr);
  // Holder (90, 40) plus position (10, 10) puts the centre at (100, 50), and half of 12 is taken
  // off each way. The field's own offset of (30, 20) must not show up in any of these values.
  expectNear(box->getCorner(0), Vec2(94, 44));
  expectNear(box->getCorner(2), Vec2(106, 56));
  // A box's "centre position" is the middle of its lower edge: x is 100, but y is 50 - 6 = 44.
  expectNear(object->getCollideCentrePosition(0), Vec2(100, 44));
  EXPECT_EQ(object->getCenterPosition(), Vec2(100, 50));
}

TEST_F(Boxes, ObjectOutsideABattleKeepsItsCorners) {
  TestObject* object = TestObject::create();
  object->addCollide("obb(0,0,12,12)", "idle", 0, true, Vec2(0.5f, 0.5f));
  object->setPosition(Vec2(100, 50));
  refresh(object);
  // The refresh leaves the corners at their initial zero when there is no battle layer to convert
  // to; otherwise corner 0 would be (94, 44).
  expectNear(object->getCollide(0)->getCorner(0), Vec2());
}

TEST_F(Boxes, DescriptorOptionsAndDefaults) {
  TestObject* object = TestObject::create();
  // Five entries yield two boxes in "idle": `key(hit)` files one under another list, `skip` is an
  // unknown kind, and the last `obb` has three numbers instead of four. The arguments after the
  // descriptor are the defaults for name, tag, penetration and anchor.
  object->addCollide("obb(0,0,10,10)obb(1,2,3,4,\"hurt(0.5)index(3)rotation(90)\")"
                     "obb(5,5,2,2,\"key(hit)hurt(2)\")skip(1,2,3,4)obb(1,2,3)",
                     "idle", 7, false, Vec2(0, 0));
  field->addObject(object);
  ASSERT_EQ(object->getCollideCount(), 2);
  CCollideOBB* plain = object->getCollide(0);
  EXPECT_EQ(plain->getName(), "idle");
  EXPECT_EQ(plain->getTag(), 7);
  EXPECT_FALSE(plain->isPenetrate());
  EXPECT_EQ(plain->getHurtRatio(), 1.f);
  EXPECT_EQ(plain->getIndex(), 0);
  EXPECT_EQ(plain->getAnchor(), Vec2(0, 0));
  EXPECT_FALSE(plain->isRotated());
  CCollideOBB* options = object->getCollide(1);
  EXPECT_EQ(options->getHurtRatio(), 0.5f);
  EXPECT_EQ(options->getIndex(), 3);
  EXPECT_TRUE(options->isRotated());
  EXPECT_EQ(object->getCollide(2), nullptr);
  EXPECT_EQ(object->getCollide(-1), nullptr);

  ASSERT_TRUE(object->isOBBList("hit"));
  EXPECT_FALSE(object->isOBBList(""));
  EXPECT_FALSE(object->isOBBList("run"));
  // False leaves out the immediate refresh; only the name and the ratio are read here, so no
  // corners are needed.
  ASSERT_TRUE(object->setOBBList("hit", false));
  ASSERT_EQ(object->getCollideCount(), 1);
  EXPECT_EQ(object->getCollide(0)->getName(), "hit");
  EXPECT_EQ(object->getCollide(0)->getHurtRatio(), 2.f);
}

TEST_F(Boxes, SwitchingListsOnlyToAnotherExistingOne) {
  TestObject* object = boxed("obb(0,0,10,10)obb(0,0,4,4,\"key(small)\")", Vec2(200, 100));
  EXPECT_EQ(object->getCurOBBName(), "idle");
  // Asking for the list already in use counts as a failure, just like asking for an unknown one,
  // and neither changes the current list.
  EXPECT_FALSE(object->setOBBList("idle", true));
  EXPECT_FALSE(object->setOBBList("missing", true));
  EXPECT_EQ(object->getCurOBBName(), "idle");
  ASSERT_TRUE(object->setOBBList("small", true));
  // Refreshed at once: the corners are already in place.
  expectNear(object->getCollide(0)->getCorner(0), Vec2(198, 98));
  EXPECT_EQ(object->getCollide(0)->getBounds(), engine::Rect(198, 98, 4, 4));
}

// One row of the table. A row without a collision expects both indices at -1 and the hurt factor
// at 1.
struct ObjectPairCase {
  const char* name;
  const char* a;
  const char* b;
  Vec2 bHolder;  // a sits at the origin
  bool collide;
  int index1, index2;
  float hurt;
};

class ObjectPairs : public Boxes, public testing::WithParamInterface<ObjectPairCase> {};

TEST_P(ObjectPairs, FirstPairInListOrderWins) {
  const ObjectPairCase& c = GetParam();
  TestObject* a = boxed(c.a, Vec2());
  TestObject* b = boxed(c.b, c.bHolder);
  SOBBResult result;
  // `index1` refers to the caller's list and `index2` to the argument's, so swapping a and b would
  // swap them.
  ASSERT_EQ(a->isCollide(b, result, false), c.collide);
  EXPECT_EQ(result.m_index1, c.index1);
  EXPECT_EQ(result.m_index2, c.index2);
  EXPECT_FLOAT_EQ(result.m_hurt, c.hurt);
  if (c.collide) {
    EXPECT_EQ(result.m_obb1, a->getCollide(c.index1));
    EXPECT_EQ(result.m_obb2, b->getCollide(c.index2));
  }
}

// Sharing the edge x = 5 already counts as touching. In "inertBoxSkipped", a's first box overlaps
// b's second (x -20 to 30) but has ratio 0, so the hit is a's second (35 to 45) against b's first
// (30 to 40). In "secondOfTheOther", b's second box lies at 35 - 30 = 5 and covers 0 to 10. The
// zero-sized box and the box filed under "other" find no pair, although both objects share the
// origin.
INSTANTIATE_TEST_SUITE_P(
    Table, ObjectPairs,
    testing::Values(
        ObjectPairCase{"touching", "obb(0,0,10,10)", "obb(0,0,10,10)", Vec2(10, 0), true, 0, 0, 1.f},
        ObjectPairCase{"apart", "obb(0,0,10,10)", "obb(0,0,10,10)", Vec2(30, 0), false, -1, -1, 1.f},
        ObjectPairCase{"hurtProduct", "obb(0,0,10,10,\"hurt(0.5)\")", "obb(0,0,10,10,\"hurt(3)\")", Vec2(5, 0), true,
                       0, 0, 1.5f},
        ObjectPairCase{"inertBoxSkipped", "obb(0,0,10,10,\"hurt(0)\")obb(40,0,10,10)", "obb(0,0,10,10)obb(-30,0,50,4)",
                       Vec2(35, 0), true, 1, 0, 1.f},
        ObjectPairCase{"zeroBoxSkipped", "obb(0,0,0,0)", "obb(0,0,10,10)", Vec2(), false, -1, -1, 1.f},
        ObjectPairCase{"secondOfTheOther", "obb(0,0,10,10)", "obb(100,0,5,5)obb(-30,0,10,10)", Vec2(35, 0), true, 0, 1,
                       1.f},
        ObjectPairCase{"emptyList", "obb(0,0,10,10,\"key(other)\")", "obb(0,0,10,10)", Vec2(), false, -1, -1, 1.f}),
    [](const testing::TestParamInfo<ObjectPairCase>& info) { return std::string(info.param.name); });

TEST_F(Boxes, ContactPointOnlyWhenWanted) {
  TestObject* a = boxed("obb(0,0,10,10)", Vec2());
  TestObject* b = boxed("obb(0,0,10,10)", Vec2(8, 0));
  SOBBResult result;
  ASSERT_TRUE(a->isCollide(b, result, true));
  // Box a covers x -5 to 5 and b covers 3 to 13, so the point lies on b's near edge and not in the
  // middle of the overlap, which would be x = 4.
  expectNear(result.m_point, Vec2(3, 0));
  EXPECT_FALSE(a->isCollide(nullptr, result, true));
}

TEST_F(Boxes, HurtCentres) {
  TestObject* object =
      boxed("obb(0,0,2,2,\"hurt(0)\")obb(10,0,2,2,\"hurt(0.5)\")obb(20,0,2,2,\"hurt(2)\")obb(30,0,2,2,\"hurt(2)\")",
            Vec2());
  // The plain query takes the first box with a ratio other than 0, at x = 10. The maximum is
  // shared by the boxes at 20 and 30, and the earlier one wins. The y of -1 is the lower edge of a
  // box 2 high.
  expectNear(object->getCollideHurtCentrePosition(), Vec2(10, -1));
  expectNear(object->getCollideHurtMaxCentrePosition(), Vec2(20, -1));
  std::vector<CCollideOBB*> hurtBoxes;
  EXPECT_EQ(object->getCurAllHurtCollide(hurtBoxes), 3u);
  EXPECT_EQ(hurtBoxes[0], object->getCollide(1));

  // The random pick takes box (draw mod 3) among the three hurt boxes.
  engine::globalRandom().seed(5);
  // The mirror gets the same seed as the global generator, so the two stay in step only while each
  // pick makes exactly one draw. A draw of 4 gives 4 % 3 = 1, the second hurt box, at x = 20.
  engine::Random48 mirror;
  mirror.seed(5);
  for (int i = 0; i < 20; ++i) {
    const float x = 10.f * float(1 + mirror.nextLong() % 3);
    expectNear(object->getRandCollideHurtCentrePosition(), Vec2(x, -1));
  }
}

TEST_F(Boxes, NoHurtBoxGivesTheOrigin) {
  TestObject* object = boxed("obb(50,50,2,2,\"hurt(0)\")", Vec2(10, 10));
  EXPECT_EQ(object->getCollideHurtMaxCentrePosition(), Vec2());
  EXPECT_EQ(object->getCollideHurtCentrePosition(), Vec2());
  EXPECT_EQ(object->getRandCollideHurtCentrePosition(), Vec2());
  EXPECT_EQ(object->getCollideCentrePosition(3), Vec2());
  // Index 3 has no box, so the answer is false whatever the line. Box 0 spans y 59 to 61 (10 + 50,
  // one each way), which puts 61 on its upper edge.
  EXPECT_FALSE(object->isToBalanceLineY(61, 3));
  EXPECT_TRUE(object->isToBalanceLineY(61, 0));
}

TEST_F(Boxes, TaggedBoxesLeaveTheCurrentList) {
  TestObject* object = TestObject::create();
  object->addCollide("obb(0,0,1,1)obb(0,0,2,2)", "idle", 1, true, Vec2(0.5f, 0.5f));
  // A second call with the same name appends to the list, so this box gets index 2.
  object->addCollide("obb(0,0,3,3)", "idle", 2, true, Vec2(0.5f, 0.5f));
  field->addObject(object);
  EXPECT_EQ(object->getCollideWithTag(2), object->getCollide(2));
  object->removeCollideWithTag(1);
  // Both boxes tagged 1 go in one call, and the survivor moves down from index 2 to 0. Indices
  // held across a removal are therefore stale.
  ASSERT_EQ(object->getCollideCount(), 1);
  EXPECT_EQ(object->getCollide(0)->getTag(), 2);
  EXPECT_EQ(object->getCollideWithTag(1), nullptr);
}
