#pragma once
// Turns the target's start position counter-clockwise about a pivot.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

class RotateArbitrarilyPoint : public engine::ActionInterval {
 public:
  // sweep in degrees; null for a negative duration.
  static RotateArbitrarilyPoint* create(float duration, const engine::Vec2& pivot, float sweep);

  void startWithTarget(engine::Node* target) override;
  void update(float t) override;
  RotateArbitrarilyPoint* clone() const override;
  RotateArbitrarilyPoint* reverse() const override;  // the same sweep backwards

 private:
  RotateArbitrarilyPoint() = default;

  float m_sweep = 0.f;
  engine::Vec2 m_pivot;
  engine::Vec2 m_start;
};
