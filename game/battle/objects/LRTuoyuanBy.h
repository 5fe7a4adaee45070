#pragma once
// Walks an ellipse with semi-axes a and b from the target's start position,
// the ellipse tilted by a rotation about the z axis.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

class LRTuoyuanBy : public engine::ActionInterval {
 public:
  // sweep and tilt in degrees; the point is kept with the action. Null for a
  // negative duration.
  static LRTuoyuanBy* create(float duration, const engine::Vec2& point, float sweepDegrees, float tiltDegrees,
                             float a, float b);

  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  LRTuoyuanBy* clone() const override;
  LRTuoyuanBy* reverse() const override;  // a copy

 private:
  LRTuoyuanBy() = default;

  float _tuoyuanXat(float a, float t) const;
  float _tuoyuanYat(float b, float t) const;

  float m_sweep = 0.f;  // radians
  float m_a = 0.f;
  float m_b = 0.f;
  engine::Vec2 m_point;
  engine::Vec2 m_start;
  float m_tilt = 0.f;  // radians, counter-clockwise
  float m_sweepDegrees = 0.f;
  float m_tiltDegrees = 0.f;
};
