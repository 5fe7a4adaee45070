/*
 * Looks up key states without inserting entries for unknown key codes.
 */
#include "engine/input/Controller.h"

namespace engine {

Controller::KeyStatus Controller::getKeyStatus(int keyCode) const {
  auto it = m_keys.find(keyCode);
  return it == m_keys.end() ? KeyStatus{} : it->second;
}

}  // namespace engine
