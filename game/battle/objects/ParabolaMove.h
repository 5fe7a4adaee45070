#pragma once
// A projectile arc from one point to another: launched at an angle, pulled
// down by gravity, landing on the end point when the action ends. Distances
// are reckoned in units of 100 points.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

class ParabolaMove : public engine::ActionInterval {
 public:
  // The duration follows from the points, the angle (degrees) and gravity and
  // is also written to outDuration. Null when no arc at that angle reaches the
  // end point (the end straight above or below the start, or at or above the
  // launch line).
  static ParabolaMove* create(const engine::Vec2& from, const engine::Vec2& to, float angleDegrees, float gravity,
                              float& outDuration);

  void update(float t) override;
  ParabolaMove* clone() const override;
  ParabolaMove* reverse() const override;  // a copy

 private:
  ParabolaMove() = default;

  float m_vx = 0.f;
  float m_vy = 0.f;
  float m_angle = 0.f;  // the launch angle as given, degrees
  float m_time = 0.f;   // the duration
  float m_tan = 0.f;
  float m_gravity = 0.f;
  engine::Vec2 m_from;
  engine::Vec2 m_to;
};
