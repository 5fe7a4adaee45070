#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
  m_target = target;
  m_originalTarget = target;
}

void Action::stop() { m_target = nullptr; }

void Action::update(float) {}

void ActionInterval::initWithDuration(float d) { m_duration = std::max(0.f, d); }

void ActionInterval::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  m_elapsed = 0.f;
}

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  m_done = false;
}

void ActionInstant::step(float) {
  m_done = true;
  update(1.f);
}

}  // namespace engine
