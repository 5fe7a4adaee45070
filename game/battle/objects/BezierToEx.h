#pragma once
// A bezier-to move paced by speed instead of time. With a factor above 1 the
// move runs on past the end point along the extended curve at the same speed.

#include "engine/actions/TransformActions.h"

class BezierToEx : public engine::BezierTo {
 public:
  // The duration is the curve's length (quadratic length of its two control
  // points and end point) / speed x factor. Null for a speed that is not above 0
  // or a duration that is not finite.
  static BezierToEx* create(float factor, float speed, const engine::BezierConfig& curve);

  // The curve's points are absolute; the move runs relative to the start position.
  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  BezierToEx* clone() const override;

 private:
  BezierToEx() = default;

  float m_factor = 1.f;
  float m_speed = 0.f;
  engine::BezierConfig m_curve;
};
