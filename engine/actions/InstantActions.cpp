/*
 * Actions with no course over time: update ignores its argument and acts at once, on the target if
 * there is one or by calling the stored function. Copies are built anew through create from the
 * same parameters. Show and Hide reverse into each other, while the rest reverse into a copy.
 */
#include "engine/actions/InstantActions.h"

#include "engine/actions/ActionFactory.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return newAutoreleased<Show>(); }
void Show::update(float) {
  if (m_target) m_target->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return newAutoreleased<Hide>(); }
void Hide::update(float) {
  if (m_target) m_target->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

Place* Place::create(const Vec2& position) {
  Place* p = newAutoreleased<Place>();
  p->m_position = position;
  return p;
}
void Place::update(float) {
  if (m_target) m_target->setPosition(m_position);
}
Place* Place::clone() const { return create(m_position); }
// The position before the step isn't recorded, so there is nothing to go back to.
Place* Place::reverse() const { return clone(); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
  RemoveSelf* r = newAutoreleased<RemoveSelf>();
  r->m_cleanup = cleanup;
  return r;
}
void RemoveSelf::update(float) {
  if (m_target) m_target->removeFromParentAndCleanup(m_cleanup);
}
RemoveSelf* RemoveSelf::clone() const { return create(m_cleanup); }
RemoveSelf* RemoveSelf::reverse() const { return clone(); }

CallFunc* CallFunc::create(std::function<void()> fn) {
  CallFunc* c = newAutoreleased<CallFunc>();
  c->m_fn = std::move(fn);
  return c;
}
void CallFunc::update(float) {
  // Calling an empty std::function would throw.
  if (m_fn) m_fn();
}
// Copies the function object: values it captured are duplicated, captured pointers still lead to
// the same objects.
CallFunc* CallFunc::clone() const { return create(m_fn); }
CallFunc* CallFunc::reverse() const { return clone(); }

}  // namespace engine
