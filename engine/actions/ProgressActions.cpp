/*
 * Moves a progress timer's percentage linearly between two values, checking the target's type at
 * every step.
 */
#include "engine/actions/ProgressActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
  auto* a = newAutoreleased<ProgressFromTo>();
  a->initWithDuration(duration);
  a->m_from = from;
  a->m_to = to;
  return a;
}

void ProgressFromTo::update(float t) {
  // From 20 to 80, t = 0.25 sets 35. Nothing is clamped here, so an overshooting ease goes past
  // the ends.
  if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::clone() const { return create(m_duration, m_from, m_to); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(m_duration, m_to, m_from); }

}  // namespace engine
