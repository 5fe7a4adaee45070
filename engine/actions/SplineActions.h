#pragma once
// Cardinal splines through control points, each segment taking the same time.
// Tension 0 gives a Catmull-Rom curve; 1 gives straight segments.

#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Point on the cardinal spline segment from p1 to p2 (p0 and p3 its neighbours), t in [0, 1].
Vec2 cardinalSplineAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension, float t);

class CardinalSplineTo : public ActionInterval {
 public:
  // Null for fewer than one point.
  static CardinalSplineTo* create(float duration, const std::vector<Vec2>& points, float tension);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  CardinalSplineTo* clone() const override;
  CardinalSplineTo* reverse() const override;  // the points in reverse order
  const std::vector<Vec2>& getPoints() const { return m_points; }

 protected:
  // Where the curve puts the target at point p; the "By" form adds its start.
  virtual Vec2 placeOf(const Vec2& p) const { return p; }

  std::vector<Vec2> m_points;
  float m_tension = 0.f;
  Vec2 m_accumulatedDiff, m_previous;
};

// Points relative to the position the action starts from.
class CardinalSplineBy : public CardinalSplineTo {
 public:
  static CardinalSplineBy* create(float duration, const std::vector<Vec2>& points, float tension);
  void startWithTarget(Node* target) override;
  CardinalSplineBy* clone() const override;
  CardinalSplineBy* reverse() const override;  // runs the same path backwards from its end

 protected:
  Vec2 placeOf(const Vec2& p) const override { return p + m_start; }

 private:
  Vec2 m_start;
};

}  // namespace engine
