/*
 * Creates autoreleased touches and advances their position.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, const Vec2& location) {
  auto* t = new Touch(id, location);
  t->autorelease();
  return t;
}

void Touch::moveTo(const Vec2& location) {
  // Must come first, or getDelta() would be zero.
  m_previous = m_location;
  m_location = location;
}

}  // namespace engine
