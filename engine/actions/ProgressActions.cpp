#include "engine/actions/ProgressActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/scene/ProgressTimer.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percentage) {
  auto* a = newAutoreleased<ProgressTo>();
  a->initWithDuration(duration);
  a->m_to = percentage;
  return a;
}

void ProgressTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  if (auto* timer = dynamic_cast<ProgressTimer*>(target)) m_from = timer->getPercentage();
}

void ProgressTo::update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(m_target)) timer->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::clone() const { return create(m_duration, m_to); }
ProgressTo* ProgressTo::reverse() const { return create(m_duration, m_from); }

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
  auto* a = newAutoreleased<ProgressFromTo>();
  a->initWithDuration(duration);
  a->m_start = from;
  a->m_to = to;
  return a;
}

void ProgressFromTo::startWithTarget(Node* target) {
  ProgressTo::startWithTarget(target);
  m_from = m_start;
}

ProgressFromTo* ProgressFromTo::clone() const { return create(m_duration, m_start, m_to); }
ProgressFromTo* ProgressFromTo::reverse() const { return create(m_duration, m_to, m_start); }

}  // namespace engine
