/*
 * Moves its target along an arc about m_pivot. The position noted in startWithTarget is what
 * update turns, so the start must come first.
 */
#include "game/battle/objects/RotateArbitrarilyPoint.h"

#include <cmath>

#include "engine/base/Angles.h"
#include "engine/scene/Node.h"

RotateArbitrarilyPoint* RotateArbitrarilyPoint::create(float duration, const engine::Vec2& pivot, float sweep) {
  // The negated test refuses NaN too.
  if (!(duration >= 0.f)) return nullptr;
  auto* action = new RotateArbitrarilyPoint();
  action->autorelease();
  action->initWithDuration(duration);
  action->m_pivot = pivot;
  action->m_sweep = sweep;
  return action;
}

void RotateArbitrarilyPoint::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  m_start = target->getPosition();
}

void RotateArbitrarilyPoint::update(float t) {
  if (!m_target) return;
  // Turned afresh from m_start, so rounding errors do not add up: a sweep of 90 at t 0.5 gives 45
  // degrees.
  m_target->setPosition(m_start.rotateByAngle(m_pivot, engine::degreesToRadians(t * m_sweep)));
}

RotateArbitrarilyPoint* RotateArbitrarilyPoint::clone() const { return create(m_duration, m_pivot, m_sweep); }

RotateArbitrarilyPoint* RotateArbitrarilyPoint::reverse() const { return create(m_duration, m_pivot, -m_sweep); }
