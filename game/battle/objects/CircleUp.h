#pragma once
// Circles round a centre while climbing: a circle flattened to 0.3 of its
// height whose centre rises by `rise` over the whole action.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

class CircleUp : public engine::ActionInterval {
 public:
  // sweep in degrees (360 a turn); null for a negative duration.
  static CircleUp* create(float duration, const engine::Vec2& centre, float radius, float rise, float sweep);

  void update(float t) override;
  CircleUp* clone() const override;
  CircleUp* reverse() const override;  // a copy

 private:
  CircleUp() = default;

  float m_radius = 0.f;
  float m_rise = 0.f;
  float m_sweep = 0.f;
  engine::Vec2 m_centre;
};
