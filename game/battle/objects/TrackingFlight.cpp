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

namespace {

// Steps one part of the flight to the time now of the whole; true when it
// has just ended (it is then stopped and marked done).
bool stepPart(engine::FiniteTimeAction* part, float t, float now, bool* done) {
  if (*done) return false;
  const float d = part->getDuration();
  const bool ends = t >= 1.f || now + engine::kActionTimeEpsilon >= d;
  part->update(ends ? 1.f : now / d);
  if (!ends) return false;
  part->stop();
  *done = true;
  return true;
}

}  // namespace

void TrackingFlight::update(float t) {
  const float now = t * m_duration;
  // The bullet leaves where the move ends; the turn ends at its own time.
  if (stepPart(m_move.get(), t, now, &m_moveDone) && m_target) {
    m_target->removeFromParentAndCleanup(true);
    return;
  }
  if (m_target) stepPart(m_turn.get(), t, now, &m_turnDone);
}

TrackingFlight* TrackingFlight::clone() const {
  TrackingFlight* copy = create();
  if (copy) copy->aim(m_move->getDuration(), m_to, m_turn->getDuration(), m_degrees);
  return copy;
}

TrackingFlight* TrackingFlight::reverse() const { return clone(); }
