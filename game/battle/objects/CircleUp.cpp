/*
 * Moves its target along a rising, flattened circle, computing each position from the progress t
 * alone, so no error builds up between frames.
 */
#include "game/battle/objects/CircleUp.h"

#include <cmath>

#include "engine/base/Angles.h"
#include "engine/scene/Node.h"

CircleUp* CircleUp::create(float duration, const engine::Vec2& centre, float radius, float rise, float sweep) {
  if (!(duration >= 0.f)) return nullptr;
  auto* action = new CircleUp();
  action->autorelease();
  action->initWithDuration(duration);
  action->m_centre = centre;
  action->m_radius = radius;
  action->m_rise = rise;
  action->m_sweep = sweep;
  return action;
}

void CircleUp::update(float t) {
  if (!m_target) return;
  // With radius 100, rise 80 and sweep 360, t = 0.25 gives 90 degrees: x is the centre's, y is 20
  // + 30 = 50 above it.
  const float theta = engine::degreesToRadians(t * m_sweep);
  m_target->setPosition(m_centre.x + m_radius * std::cos(theta),
                        m_centre.y + t * m_rise + m_radius * std::sin(theta) * 0.3f);
}

CircleUp* CircleUp::clone() const { return create(m_duration, m_centre, m_radius, m_rise, m_sweep); }

CircleUp* CircleUp::reverse() const { return clone(); }
