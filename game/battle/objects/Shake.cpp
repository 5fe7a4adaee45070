/*
 * Jitters a node around m_origin with a fresh random offset in each update and sets it back on
 * that point in stop. The point is either given at creation or read from the target at the start.
 */
#include "game/battle/objects/Shake.h"

#include "engine/scene/Node.h"
#include "game/battle/objects/BattleRandom.h"

Shake* Shake::create(float duration, float strengthX, float strengthY) {
  auto* shake = new Shake();
  shake->autorelease();
  shake->initWithDuration(duration);
  shake->m_strengthX = strengthX;
  shake->m_strengthY = strengthY;
  return shake;
}

Shake* Shake::create(float duration, float strengthX, float strengthY, const engine::Vec2& origin) {
  Shake* shake = create(duration, strengthX, strengthY);
  shake->m_origin = origin;
  shake->m_originGiven = true;
  return shake;
}

void Shake::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  if (!m_originGiven) m_origin = target->getPosition();
}

void Shake::stop() {
  // Done before the base stop, so it does not depend on what that does to m_target.
  if (m_target) m_target->setPosition(m_origin);
  ActionInterval::stop();
}

void Shake::update(float) {
  // The horizontal offset is drawn first; the order of two arguments of one
  // call is not fixed by the language.
  const float dx = RandomFloat(-m_strengthX, m_strengthX);
  const float dy = RandomFloat(-m_strengthY, m_strengthY);
  m_target->setPosition(m_origin + engine::Vec2(dx, dy));
}

Shake* Shake::clone() const {
  Shake* copy = create(m_duration, m_strengthX, m_strengthY);
  copy->m_origin = m_origin;
  // Without a given origin the copy reads its own from its target when it starts.
  copy->m_originGiven = m_originGiven;
  return copy;
}

Shake* Shake::reverse() const { return clone(); }
