// The story dialogue's input: a touch, keypad enter or the controller's
// confirm held speeds it up; back or the controller's back ends it. The keys
// are heard before the battle's own.

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "game/battle/scene/PlotDialog.h"
#include "game/data/PlotTable.h"

namespace {

// The keyboard listener is filed under this number instead of under a node, so its place does not
// depend on where the dialogue sits in the scene.
constexpr int kKeyPriority = -1000;

}  // namespace

// Speed is one value and not a count of held inputs: with a touch and a key both down, letting go
// of either brings it back to 1.
void _CPlotDialog::_speedUp(bool held) {
  const float redouble = CTPlotManager::instance()->m_speed_redouble;
  // A table value of zero or less falls back to 1, so the speed stays above zero. With 3 in the
  // table, holding gives 3 and letting go gives 1.
  m_speed = held && redouble > 0.f ? redouble : 1.f;
}

void _CPlotDialog::setTouchEnble(bool on) {
  // Both branches also test the listener, so repeating a call with the same value changes nothing
  // and a second listener is never registered.
  if (on && !m_touchListener) {
    m_touchListener = engine::EventListenerTouchOneByOne::create();
    m_touchListener->setSwallowTouches(false);
    m_touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
      return onTouchBegan(touch, event);
    };
    m_touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener.get(), this);
  } else if (!on && m_touchListener) {
    getEventDispatcher()->removeEventListener(m_touchListener.get());
    m_touchListener = nullptr;
  }
}

// There is no test for existing listeners here, so each call needs a _removeKeyListeners before
// the next. The callbacks hold a bare this, and the keyboard listener is bound to no node, so it
// has to be removed before the dialogue is destroyed.
void _CPlotDialog::_addKeyListeners() {
  m_controllerListener = engine::EventListenerController::create();
  m_controllerListener->onKeyDown = [this](engine::Controller*, int key, engine::Event* event) {
    onKeyDown(key, event);
  };
  m_controllerListener->onKeyUp = [this](engine::Controller*, int key, engine::Event* event) { onKeyUp(key, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_controllerListener.get(), this);
  m_keyListener = engine::EventListenerKeyboard::create();
  m_keyListener->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) { onKeyPressed(key, event); };
  m_keyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  getEventDispatcher()->addEventListenerWithFixedPriority(m_keyListener.get(), kKeyPriority);
}

void _CPlotDialog::_removeKeyListeners() {
  for (engine::EventListener* listener : {static_cast<engine::EventListener*>(m_controllerListener.get()),
                                          static_cast<engine::EventListener*>(m_keyListener.get())}) {
    // The test lets this run before any listener was added, or twice in a row.
    if (listener) getEventDispatcher()->removeEventListener(listener);
  }
  m_controllerListener = nullptr;
  m_keyListener = nullptr;
}

bool _CPlotDialog::onTouchBegan(engine::Touch*, engine::Event* event) {
  _speedUp(true);
  event->stopPropagation();
  // True claims the touch; without it onTouchEnded would not be called for it and the speed would
  // stay raised.
  return true;
}

void _CPlotDialog::onTouchEnded(engine::Touch*, engine::Event* event) {
  _speedUp(false);
  event->stopPropagation();
}

void _CPlotDialog::_press(bool confirm, bool back, engine::Event* event) {
  if (confirm) {
    _speedUp(true);
  } else if (back) {
    end();
  } else {
    return;
  }
  // After end() only the event is used, no member of the dialogue.
  event->stopPropagation();
}

void _CPlotDialog::_release(bool confirm, engine::Event* event) {
  if (!confirm) return;
  _speedUp(false);
  event->stopPropagation();
}

void _CPlotDialog::onKeyPressed(engine::KeyCode key, engine::Event* event) {
  _press(key == engine::KeyCode::KEY_KP_ENTER, key == engine::KeyCode::KEY_BACK, event);
}

void _CPlotDialog::onKeyReleased(engine::KeyCode key, engine::Event* event) {
  _release(key == engine::KeyCode::KEY_KP_ENTER, event);
}

void _CPlotDialog::onKeyDown(int key, engine::Event* event) {
  _press(key == engine::ControllerKey::BUTTON_CONFIRM, key == engine::ControllerKey::BUTTON_BACK, event);
}

void _CPlotDialog::onKeyUp(int key, engine::Event* event) {
  _release(key == engine::ControllerKey::BUTTON_CONFIRM, event);
}
