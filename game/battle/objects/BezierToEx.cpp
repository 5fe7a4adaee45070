#include "game/battle/objects/BezierToEx.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "game/data/FastMath.h"

BezierToEx* BezierToEx::create(float factor, float speed, const engine::BezierConfig& curve) {
  if (!(speed > 0.f)) return nullptr;
  const float length = _bezierLength(curve.controlPoint_1.x, curve.controlPoint_1.y, curve.controlPoint_2.x,
                                     curve.controlPoint_2.y, curve.endPosition.x, curve.endPosition.y);
  // A factor without bound (a caller dividing by a zero distance) would give
  // an endless move whose first step lands on no point at all.
  const float duration = length / speed * factor;
  if (!std::isfinite(duration)) return nullptr;
  auto* action = new BezierToEx();
  action->autorelease();
  action->initWithDuration(duration);
  action->m_curve = curve;
  action->m_factor = factor;
  action->m_speed = speed;
  return action;
}

void BezierToEx::startWithTarget(engine::Node* target) {
  BezierBy::startWithTarget(target);
  const engine::Vec2 p = target->getPosition();
  m_config = {m_curve.controlPoint_1 - p, m_curve.controlPoint_2 - p, m_curve.endPosition - p};
}

void BezierToEx::update(float t) { BezierTo::update(t * m_factor); }

BezierToEx* BezierToEx::clone() const { return create(m_factor, m_speed, m_curve); }
