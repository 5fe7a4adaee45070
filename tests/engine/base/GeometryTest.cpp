/*
 * Checks the rectangle, vector and transform arithmetic against values worked out by hand. The
 * affine and 4x4 forms are also checked against each other, so the two must agree on rotation
 * direction and on the order of composition.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Transform.h"

using engine::AffineTransform;
using engine::Mat4;
using engine::Rect;
using engine::Vec2;

TEST(Rect, EdgesAreInside) {
  Rect r(10, 20, 30, 40);
  struct Case {
    Vec2 p;
    bool inside;
  } cases[] = {
      {{10, 20}, true}, {{40, 60}, true}, {{25, 40}, true},
      {{9.99f, 30}, false}, {{40.01f, 30}, false}, {{20, 60.01f}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(Rect, SharedEdgeIntersectsAndGapDoesNot) {
  Rect a(0, 0, 10, 10);
  EXPECT_TRUE(a.intersectsRect(Rect(10, 0, 5, 5)));
  EXPECT_TRUE(a.intersectsRect(Rect(2, 2, 1, 1)));
  EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
  // The union spans x from -5 to 10 and y from 0 to 25, hence a size of 15 by 25.
  EXPECT_EQ(a.unionWithRect(Rect(-5, 5, 1, 20)), Rect(-5, 0, 15, 25));
}

TEST(Vec2, RotationAndNormalisation) {
  Vec2 p = Vec2(1, 0).rotateByAngle(Vec2(), static_cast<float>(M_PI / 2));
  EXPECT_NEAR(p.x, 0.f, 1e-6);
  EXPECT_NEAR(p.y, 1.f, 1e-6);
  // A zero vector has no direction; it stays zero instead of dividing by its length.
  EXPECT_EQ(Vec2().getNormalized(), Vec2());
  EXPECT_NEAR(Vec2(3, 4).getNormalized().length(), 1.f, 1e-6);
}

TEST(Transform, AffineInverseUndoesAndConcatOrder) {
  AffineTransform t = AffineTransform::translation(5, -3).concat(AffineTransform::rotation(0.7f))
                          .concat(AffineTransform::scaling(2, 3));
  Vec2 p(1.5f, -2.f);
  Vec2 back = t.inverse().apply(t.apply(p));
  EXPECT_NEAR(back.x, p.x, 1e-5);
  EXPECT_NEAR(back.y, p.y, 1e-5);
  // Scaling is applied first, translation last.
  Vec2 q = AffineTransform::translation(10, 0).concat(AffineTransform::scaling(2, 2)).apply({1, 1});
  // (1, 1) is scaled to (2, 2), then moved to (12, 2). The opposite order would give (22, 2).
  EXPECT_EQ(q, Vec2(12, 2));
}

TEST(Transform, Mat4MatchesAffineAndInverts) {
  AffineTransform t = AffineTransform::translation(7, 8).concat(AffineTransform::rotation(-1.1f));
  Mat4 m = Mat4::fromAffine(t);
  Vec2 p(3, 4);
  EXPECT_NEAR(m.transformPoint(p).x, t.apply(p).x, 1e-5);
  EXPECT_NEAR(m.transformPoint(p).y, t.apply(p).y, 1e-5);
  Mat4 composed = Mat4::translation(7, 8, 0) * Mat4::rotationZ(-1.1f);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], m.m[i], 1e-5);
  Mat4 inv;
  ASSERT_TRUE(m.inverse(&inv));
  Vec2 back = inv.transformPoint(m.transformPoint(p));
  EXPECT_NEAR(back.x, 3.f, 1e-5);
  EXPECT_NEAR(back.y, 4.f, 1e-5);
  // A zero scale flattens the x axis and cannot be undone, so inverse() reports failure.
  EXPECT_FALSE(Mat4::scaling(0, 1, 1).inverse(&inv));
}
