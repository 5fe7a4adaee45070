/*
 * Checks oriented collision boxes against corners, axes and contact points worked out by hand. A
 * box holds a rectangle in its owner's space; update() turns it into four battle-space corners and
 * updateABB() then refreshes the upright bounds, so the two run in that order before a collision
 * test. The table-driven tests build their boxes through one helper that does both, while tests
 * that look at corners alone stop after update(). Positive rotation carries +x towards +y in the
 * expected values.
 */
#include "game/battle/objects/CCollideOBB.h"

#include <gtest/gtest.h>

#include "game/battle/objects/SOBBResult.h"

using Affine = engine::AffineTransform;
using engine::Vec2;

namespace {

struct Placement {
  float x, y, w, h;     // box rectangle in the owner's space
  Vec2 owner;           // owner position in battle space
  float rotation = 0.f;  // box rotation, degrees
};

// The angle is set before update(), which works it into the corners, and the bounds come last
// because they depend on the result. An angle of 0 leaves a new box upright. With a battle origin
// of (0, 0), owner positions are battle positions too.
CCollideOBB place(const Placement& p) {
  CCollideOBB box(p.x, p.y, p.w, p.h);
  box.setRotation(p.rotation);
  box.update(Vec2(), Affine::translation(p.owner.x, p.owner.y));
  box.updateABB();
  return box;
}

void expectNear(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST(CCollideOBB, CornersFollowTheOwnerAndTheOrigin) {
  CCollideOBB box(0, 0, 12, 12);
  // The owner sits at (130, 70) in the world, the battle layer at (30, 20).
  box.update(Vec2(30, 20), Affine::translation(130, 70));
  // 130 - 30 and 70 - 20 put the middle of the box at (100, 50), and half of 12 either way gives x
  // 94..106 and y 44..56. Corners run round the box from its low x, low y one.
  expectNear(box.getCorner(0), Vec2(94, 44));
  expectNear(box.getCorner(1), Vec2(106, 44));
  expectNear(box.getCorner(2), Vec2(106, 56));
  expectNear(box.getCorner(3), Vec2(94, 56));
  // This point is the middle of the edge between corners 0 and 1, hence y = 44 and not the box's
  // middle at 50.
  expectNear(box.getCenterPoint(), Vec2(100, 44));
  box.updateABB();
  EXPECT_EQ(box.getBounds(), engine::Rect(94, 44, 12, 12));
}

TEST(CCollideOBB, AnchorPicksThePointAtTheRectanglePosition) {
  CCollideOBB box(10, 10, 20, 4);
  // Anchor (0, 1) pins the low-x edge at x = 10 and the high-y edge at y = 10, so the box covers x
  // 10..30 and y 6..10.
  box.setAnchor(Vec2(0, 1));
  box.update(Vec2(), Affine::identity());
  expectNear(box.getCorner(0), Vec2(10, 6));
  expectNear(box.getCorner(2), Vec2(30, 10));
}

TEST(CCollideOBB, RotationTurnsAboutTheOwnerOrigin) {
  CCollideOBB box(20, 0, 10, 10);
  box.setRotation(90);
  box.update(Vec2(), Affine::identity());
  // Averaging opposite corners gives the true middle, which getCenterPoint() does not. The pivot
  // is the owner's (0, 0), so the middle swings from (20, 0) to (0, 20).
  Vec2 centre = (box.getCorner(0) + box.getCorner(2)) * 0.5f;
  expectNear(centre, Vec2(0, 20));
}

TEST(CCollideOBB, RotationOfZeroKeepsTheEarlierRotation) {
  CCollideOBB box(10, 0, 2, 2);
  box.setRotation(45);
  // An angle of 0 is ignored, not stored, so it cannot straighten a turned box: 10 x cos 45° =
  // 7.07 on both axes shows the first angle still in force.
  box.setRotation(0);
  EXPECT_TRUE(box.isRotated());
  box.update(Vec2(), Affine::identity());
  Vec2 centre = (box.getCorner(0) + box.getCorner(2)) * 0.5f;
  expectNear(centre, Vec2(7.0710678f, 7.0710678f));
}

TEST(CCollideOBB, RotationIsAppliedBeforeTheOwnerTransform) {
  CCollideOBB box(10, 0, 2, 2);
  box.setRotation(90);
  // Owner scaled twice as wide, then moved: the box turns first, then stretches.
  box.update(Vec2(), Affine::translation(100, 0).concat(Affine::scaling(2, 1)));
  // Turning first takes (10, 0) to (0, 10), which doubling x leaves alone, and the move gives
  // (100, 10). Stretching first would end at (100, 20).
  Vec2 centre = (box.getCorner(0) + box.getCorner(2)) * 0.5f;
  expectNear(centre, Vec2(100, 10));
}

TEST(CCollideOBB, AxesAreTheOutwardEdgeNormalsOfTheTurnedBox) {
  const float h = 0.70710678f;
  struct Case {
    float rotation;
    Vec2 axes[4];
  } cases[] = {
      {0.f, {Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0)}},
      {90.f, {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}},
      {45.f, {Vec2(h, -h), Vec2(h, h), Vec2(-h, h), Vec2(-h, -h)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    CCollideOBB box = place({5, 5, 8, 3, Vec2(40, 10), c.rotation});
    EXPECT_TRUE(box.isOBB());
    Vec2 axes[4];
    // Axis i belongs to the edge from corner i to corner i + 1: upright, edge 0 faces (0, -1), and
    // a turn of 90° takes that to (1, 0).
    box.getAxies(axes);
    for (int i = 0; i < 4; ++i) expectNear(axes[i], c.axes[i]);
  }
}

TEST(CCollideOBB, BalanceLineIncludesTheExtremeCorners) {
  CCollideOBB box = place({0, 0, 10, 10, Vec2(0, 0), 45});
  // Half the diagonal of a 10 x 10 box, 5 x 1.41421, is how far the corners reach above and below
  // the owner. The small margins below keep float rounding from deciding the result.
  const float top = 7.0710678f;
  EXPECT_TRUE(box.isToBalanceLineY(0));
  EXPECT_TRUE(box.isToBalanceLineY(top - 1e-4f));
  EXPECT_TRUE(box.isToBalanceLineY(-top + 1e-4f));
  EXPECT_FALSE(box.isToBalanceLineY(top + 1e-3f));
  EXPECT_FALSE(box.isToBalanceLineY(-top - 1e-3f));
}

TEST(CCollideOBB, SizeAndZero) {
  CCollideOBB box(0, 0, 0, 0);
  EXPECT_TRUE(box.isZero());
  box.setHeight(3);
  EXPECT_FALSE(box.isZero());
  EXPECT_EQ(box.getSize(), engine::Size(0, 3));
}

struct PairCase {
  const char* name;
  Placement a, b;
  bool collide;
};

class CCollideOBBPairs : public testing::TestWithParam<PairCase> {};

TEST_P(CCollideOBBPairs, TestIsSymmetricAndMatchesTheGeometry) {
  const PairCase& c = GetParam();
  CCollideOBB a = place(c.a), b = place(c.b);
  EXPECT_EQ(a.isCollide(b), c.collide) << c.name;
  EXPECT_EQ(b.isCollide(a), c.collide) << c.name;
  SOBBResult result;
  // The overload that looks for a contact point must reach the same verdict as the plain one.
  EXPECT_EQ(a.isCollide(b, result, true), c.collide) << c.name;
}

// Contact without overlap counts as a collision, while a gap of 0.01 does not. In the diagonal
// case the turned box's bounds start at 11 - 7.07 = 3.93, inside the other's 5, but along the
// diagonal one box ends at 7.07 and the other starts at 15.56 - 5 = 10.56. Each name becomes part
// of a test name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, CCollideOBBPairs,
    testing::Values(
        PairCase{"overlapping", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(8, 3)}, true},
        PairCase{"oneInsideTheOther", {0, 0, 100, 100, Vec2(0, 0)}, {0, 0, 2, 2, Vec2(20, 10)}, true},
        PairCase{"touchingEdges", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(10, 0)}, true},
        PairCase{"touchingCorners", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(10, 10)}, true},
        PairCase{"justApart", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(10.01f, 0)}, false},
        PairCase{"farApart", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(300, -200)}, false},
        // The bounds overlap but the diagonal axis separates the boxes.
        PairCase{"boundsOverlapAxisSeparates", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(11, 11), 45}, false},
        PairCase{"rotatedCornerReachesIn", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(9, 0), 45}, true},
        PairCase{"bothRotatedApart", {0, 0, 20, 2, Vec2(0, 0), 45}, {0, 0, 20, 2, Vec2(6, -6), 45}, false},
        PairCase{"bothRotatedCrossing", {0, 0, 20, 2, Vec2(0, 0), 45}, {0, 0, 20, 2, Vec2(0, 0), -45}, true}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(CCollideOBB, PreTestUsesTheLastBoundsOnly) {
  // The rectangle pre-test reads the bounds of the last updateABB: a box moved
  // without refreshing them is still tested where it was.
  CCollideOBB a = place({0, 0, 10, 10, Vec2(0, 0)});
  CCollideOBB b = place({0, 0, 10, 10, Vec2(100, 0)});
  // The corners now lie around x = 3 but the bounds still cover x 95..105, so the pre-test rejects
  // the pair before the corners matter.
  b.update(Vec2(), Affine::translation(3, 0));
  EXPECT_FALSE(a.isCollide(b));
  b.updateABB();
  EXPECT_TRUE(a.isCollide(b));
}

struct ContactCase {
  const char* name;
  Placement a, b;
  bool wantPoint;
  Vec2 expected;  // the result starts at (-7, -7)
};

class CCollideOBBContact : public testing::TestWithParam<ContactCase> {};

TEST_P(CCollideOBBContact, FirstLineCrossingAnEdgeGivesThePoint) {
  const ContactCase& c = GetParam();
  CCollideOBB a = place(c.a), b = place(c.b);
  SOBBResult result;
  // A marker that no crossing in the table produces, so an unwritten point can be told from a
  // computed one.
  result.m_point = Vec2(-7, -7);
  ASSERT_TRUE(a.isCollide(b, result, c.wantPoint));
  expectNear(result.m_point, c.expected);
}

// Lines are tried in a fixed order and the first crossing wins: the first box's centre lines, then
// the other box's, then the diagonal. A box well inside another may meet none of them; the
// collision is still reported and the point stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Table, CCollideOBBContact,
    testing::Values(
        // a's width centre line (x = 0) misses b; its height centre line (y = 0)
        // meets b's left edge.
        ContactCase{"ownHeightLine", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(8, 0)}, true, Vec2(3, 0)},
        // b spans x 3..4 and y 4.5..20, clear of a's lines; b's width centre
        // line x = 3.5 crosses a's top edge.
        ContactCase{"otherBoxLines", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 1, 15.5f, Vec2(3.5f, 12.25f)}, true,
                    Vec2(3.5f, 5)},
        // The diagonal from corner 0 to corner 2 reaches b's bottom-left corner.
        ContactCase{"diagonal", {0, 0, 100, 100, Vec2(0, 0)}, {0, 0, 2, 2, Vec2(10, 10)}, true, Vec2(9, 9)},
        ContactCase{"noLineCrosses", {0, 0, 100, 100, Vec2(0, 0)}, {0, 0, 2, 2, Vec2(20, 10)}, true, Vec2(-7, -7)},
        ContactCase{"notAsked", {0, 0, 10, 10, Vec2(0, 0)}, {0, 0, 10, 10, Vec2(8, 0)}, false, Vec2(-7, -7)}),
    [](const testing::TestParamInfo<ContactCase>& info) { return std::string(info.param.name); });
