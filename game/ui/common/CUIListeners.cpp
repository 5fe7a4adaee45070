/*
 * Makes three listeners once and registers or removes them together with a node's dispatcher.
 * m_owner is set only while they are registered, so detach can be repeated and attach can begin by
 * dropping an earlier registration. The held references keep the listeners alive between stays.
 * Two free functions help the handlers with hit tests and key numbers.
 */
#include "game/ui/common/CUIListeners.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

CUIListeners::CUIListeners()
    : m_touch(engine::EventListenerTouchOneByOne::create()),
      m_keyboard(engine::EventListenerKeyboard::create()),
      m_controller(engine::EventListenerController::create()) {
  m_touch->setSwallowTouches(true);
}

void CUIListeners::attach(engine::Node* owner, int touchPriority, int keyboardPriority) {
  // Without this a second attach would register the same listeners twice.
  detach();
  engine::EventDispatcher* dispatcher = owner->getEventDispatcher();
  if (!dispatcher) return;
  m_owner = owner;
  dispatcher->addEventListenerWithFixedPriority(m_touch.get(), touchPriority);
  dispatcher->addEventListenerWithFixedPriority(m_keyboard.get(), keyboardPriority);
  dispatcher->addEventListenerWithSceneGraphPriority(m_controller.get(), owner);
}

// Reads the owner through a plain pointer, so it must run before the owner is destroyed.
void CUIListeners::detach() {
  if (!m_owner) return;
  engine::EventDispatcher* dispatcher = m_owner->getEventDispatcher();
  m_owner = nullptr;
  if (!dispatcher) return;
  dispatcher->removeEventListener(m_touch.get());
  dispatcher->removeEventListener(m_keyboard.get());
  dispatcher->removeEventListener(m_controller.get());
}

bool isTouchOn(const engine::Node* node, const engine::Touch* touch) {
  if (!node || !touch) return false;
  // In node space the test is a plain rectangle: on a 100 x 40 node, (30, 10) hits and (120, 10)
  // misses.
  const engine::Vec2 p = node->convertToNodeSpace(touch->getLocation());
  const engine::Size size = node->getContentSize();
  return engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(p);
}

int controllerKeyOf(engine::KeyCode key) {
  namespace ck = engine::ControllerKey;
  switch (key) {
    case engine::KeyCode::KEY_LEFT_ARROW: return ck::BUTTON_DPAD_LEFT;
    case engine::KeyCode::KEY_RIGHT_ARROW: return ck::BUTTON_DPAD_RIGHT;
    case engine::KeyCode::KEY_UP_ARROW: return ck::BUTTON_DPAD_UP;
    case engine::KeyCode::KEY_DOWN_ARROW: return ck::BUTTON_DPAD_DOWN;
    case engine::KeyCode::KEY_KP_ENTER: return ck::BUTTON_CONFIRM;
    case engine::KeyCode::KEY_BACK: return ck::BUTTON_BACK;
    default: return 0;
  }
}
