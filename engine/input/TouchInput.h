#pragma once
// Turns the host's raw touches (an id and a point in design coordinates) into
// Touch objects and touch events for a dispatcher. Moves and ends of ids that
// never began are ignored.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/Touch.h"

namespace engine {

class EventDispatcher;

class TouchInput {
 public:
  void began(EventDispatcher* dispatcher, int id, const Vec2& location);
  void moved(EventDispatcher* dispatcher, int id, const Vec2& location);
  void ended(EventDispatcher* dispatcher, int id, const Vec2& location);
  void cancelled(EventDispatcher* dispatcher, int id, const Vec2& location);
  size_t activeCount() const { return m_active.size(); }
  void clear() { m_active.clear(); }

 private:
  void send(EventDispatcher* dispatcher, EventTouch::EventCode code, int id, const Vec2& location);

  std::vector<RefPtr<Touch>> m_active;
};

}  // namespace engine
