/*
 * Keeps a retained Touch for each finger that is down and turns host calls into events carrying
 * one touch. A new touch is listed before its event goes out, because send looks the id up in that
 * list and ignores ids it cannot find.
 */
#include "engine/input/TouchInput.h"

#include <algorithm>

#include "engine/input/EventDispatcher.h"

namespace engine {

void TouchInput::began(EventDispatcher* dispatcher, int id, const Vec2& location) {
  // A second "began" of a live id first ends the old touch as cancelled.
  auto it = std::find_if(m_active.begin(), m_active.end(), [id](const RefPtr<Touch>& t) { return t->getID() == id; });
  if (it != m_active.end()) send(dispatcher, EventTouch::EventCode::CANCELLED, id, (*it)->getLocation());
  m_active.push_back(RefPtr<Touch>(Touch::create(id, location)));
  send(dispatcher, EventTouch::EventCode::BEGAN, id, location);
}

void TouchInput::moved(EventDispatcher* dispatcher, int id, const Vec2& location) {
  send(dispatcher, EventTouch::EventCode::MOVED, id, location);
}

void TouchInput::ended(EventDispatcher* dispatcher, int id, const Vec2& location) {
  send(dispatcher, EventTouch::EventCode::ENDED, id, location);
}

void TouchInput::cancelled(EventDispatcher* dispatcher, int id, const Vec2& location) {
  send(dispatcher, EventTouch::EventCode::CANCELLED, id, location);
}

void TouchInput::send(EventDispatcher* dispatcher, EventTouch::EventCode code, int id, const Vec2& location) {
  auto it = std::find_if(m_active.begin(), m_active.end(), [id](const RefPtr<Touch>& t) { return t->getID() == id; });
  if (it == m_active.end()) return;
  // Keeps the touch alive during the dispatch, after the erase below has dropped the list's
  // reference.
  RefPtr<Touch> touch = *it;
  if (code != EventTouch::EventCode::BEGAN) touch->moveTo(location);
  bool finished = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
  // Done before dispatching, so a handler that calls back in already finds the id gone.
  if (finished) m_active.erase(it);
  if (!dispatcher) return;
  EventTouch event(code, {touch.get()});
  dispatcher->dispatchEvent(&event);
}

}  // namespace engine
