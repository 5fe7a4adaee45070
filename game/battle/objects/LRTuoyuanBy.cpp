/*
 * Moves a node along a tilted ellipse: create keeps the shape, startWithTarget takes the node's
 * position, and update adds the tilted offset for progress t to that position.
 */
#include "game/battle/objects/LRTuoyuanBy.h"

#include <cmath>

#include "engine/base/Angles.h"
#include "engine/scene/Node.h"

LRTuoyuanBy* LRTuoyuanBy::create(float duration, const engine::Vec2& point, float sweepDegrees, float tiltDegrees,
                                 float a, float b) {
  // Written this way round so that NaN is refused too.
  if (!(duration >= 0.f)) return nullptr;
  auto* action = new LRTuoyuanBy();
  action->autorelease();
  action->initWithDuration(duration);
  action->m_point = point;
  action->m_sweepDegrees = sweepDegrees;
  action->m_tiltDegrees = tiltDegrees;
  action->m_sweep = engine::degreesToRadians(sweepDegrees);
  action->m_tilt = engine::degreesToRadians(tiltDegrees);
  action->m_a = a;
  action->m_b = b;
  return action;
}

void LRTuoyuanBy::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  m_start = target->getPosition();
}

float LRTuoyuanBy::_tuoyuanXat(float a, float t) const { return a - a * std::cos(t * m_sweep); }

float LRTuoyuanBy::_tuoyuanYat(float b, float t) const { return b * std::sin(t * m_sweep); }

void LRTuoyuanBy::update(float t) {
  if (!m_target) return;
  // The start position acts as the ellipse's centre. With a = 100, b = 50, a 360 degree sweep and
  // no tilt, t = 0 gives (-100, 0), t = 0.25 gives (0, 50) and t = 0.5 gives (100, 0).
  const engine::Vec2 offset(_tuoyuanXat(m_a, t) - m_a, _tuoyuanYat(m_b, t));
  m_target->setPosition(m_start + offset.rotateByAngle(engine::Vec2(), m_tilt));
}

LRTuoyuanBy* LRTuoyuanBy::clone() const {
  // Hands over the degrees, since create converts them to radians itself.
  return create(m_duration, m_point, m_sweepDegrees, m_tiltDegrees, m_a, m_b);
}

LRTuoyuanBy* LRTuoyuanBy::reverse() const { return clone(); }
