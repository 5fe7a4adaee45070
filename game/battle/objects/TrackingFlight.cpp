#include "game/battle/objects/TrackingFlight.h"

#include <algorithm>

#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

TrackingFlight* TrackingFlight::create() { return engine::create<TrackingFlight>(); }

bool TrackingFlight::init() {
  m_move = engine::MoveTo::create(0.f, engine::Vec2());
  m_turn = engine::RotateTo::create(0.f, 0.f);
  return m_move && m_turn;
}

void TrackingFlight::aim(float moveDuration, const engine::Vec2& to, float turnDuration, float degrees) {
  m_to = to;
  m_degrees = degrees;
  m_move->setDuration(std::max(0.f, moveDuration));
  m_move->setEndPosition(to);
  m_turn->setDuration(std::max(0.f, turnDuration));
  m_turn->setEndAngle(degrees);
  initWithDuration(std::max(m_move->getDuration(), m_turn->getDuration()));
}

void TrackingFlight::startWithTarget(engine::Node* target) {
  engine::ActionInterval::startWithTarget(target);
  m_moveDone = m_turnDone = false;
  m_move->startWithTarget(target);
  m_turn->startWithTarget(target);
}

void TrackingFlight::stop() {
  if (!m_moveDone) m_move->stop();
  if (!m_turnDone) m_turn->stop();
  m_moveDone = m_turnDone = true;
  engine::ActionInterval::stop();
}

void TrackingFlight::update(float t) {
  const float now = t * m_duration;
  // Each part ends at its own duration; the bullet leaves where the move ends.
  if (!m_moveDone) {
    const float d = m_move->getDuration();
    const bool done = t >= 1.f || now + engine::kActionTimeEpsilon >= d;
    m_move->update(done ? 1.f : now / d);
    if (done) {
      m_move->stop();
      m_moveDone = true;
      if (engine::Node* node = m_target) {
        node->removeFromParentAndCleanup(true);
        return;
      }
    }
  }
  if (!m_turnDone && m_target) {
    const float d = m_turn->getDuration();
    const bool done = t >= 1.f || now + engine::kActionTimeEpsilon >= d;
    m_turn->update(done ? 1.f : now / d);
    if (done) {
      m_turn->stop();
      m_turnDone = true;
    }
  }
}

TrackingFlight* TrackingFlight::clone() const {
  TrackingFlight* copy = create();
  if (copy) copy->aim(m_move->getDuration(), m_to, m_turn->getDuration(), m_degrees);
  return copy;
}

TrackingFlight* TrackingFlight::reverse() const { return clone(); }
