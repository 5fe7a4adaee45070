#pragma once
// Shakes its target about a point: every frame a new random offset within the
// strengths; the target is put back on the point when the shake ends or stops.

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

class Shake : public engine::ActionInterval {
 public:
  // About the target's position when the shake starts.
  static Shake* create(float duration, float strengthX, float strengthY);
  // About the given point.
  static Shake* create(float duration, float strengthX, float strengthY, const engine::Vec2& origin);

  void startWithTarget(engine::Node* target) override;
  void stop() override;
  void update(float t) override;
  Shake* clone() const override;
  Shake* reverse() const override;  // a copy

 private:
  Shake() = default;

  float m_strengthX = 0.f;
  float m_strengthY = 0.f;
  engine::Vec2 m_origin;
  bool m_originGiven = false;
};
