#pragma once
// One finger (or the mouse) on the screen, in design (GL) coordinates: origin
// at the lower left, y up.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
 public:
  static Touch* create(int id, const Vec2& location);

  int getID() const { return m_id; }
  Vec2 getLocation() const { return m_location; }
  Vec2 getPreviousLocation() const { return m_previous; }
  Vec2 getStartLocation() const { return m_start; }
  Vec2 getDelta() const { return m_location - m_previous; }
  // Moves the touch on; the old location becomes the previous one.
  void moveTo(const Vec2& location);

 private:
  Touch(int id, const Vec2& location) : m_id(id), m_location(location), m_previous(location), m_start(location) {}

  int m_id;
  Vec2 m_location, m_previous, m_start;
};

}  // namespace engine
