// The battle's keyboard and controller commands: the skill key (keypad enter,
// the controller's confirm) casts the dragon skill when the button is ready;
// back opens the pause dialog.

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyCodes.h"
#include "game/battle/scene/CFightScene.h"

// Two listeners forward keyboard and controller presses to onKeyPressed and onKeyDown, which map
// different key codes to the same two commands. Whether a cast or a pause is allowed is decided in
// _canCastSkill and _pauseFromKey. The listeners' callbacks hold the scene's pointer, and the
// members keep the listeners so that _removeInputListeners can take them off again.
void CFightScene::_addInputListeners() {
  m_keyListener = engine::EventListenerKeyboard::create();
  m_keyListener->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) { onKeyPressed(key, event); };
  m_controllerListener = engine::EventListenerController::create();
  m_controllerListener->onKeyDown = [this](engine::Controller*, int key, engine::Event* event) {
    onKeyDown(key, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_keyListener.get(), this);
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_controllerListener.get(), this);
}

void CFightScene::_removeInputListeners() {
  for (engine::EventListener* listener : {static_cast<engine::EventListener*>(m_keyListener.get()),
                                          static_cast<engine::EventListener*>(m_controllerListener.get())}) {
    // A listener that was never added, or was removed by an earlier call, is null and skipped, so
    // calling this twice does no harm.
    if (listener) getEventDispatcher()->removeEventListener(listener);
  }
  m_keyListener = nullptr;
  m_controllerListener = nullptr;
}

void CFightScene::onKeyPressed(engine::KeyCode key, engine::Event* event) {
  // An event that another listener has already stopped is spent and must not also cast or pause.
  if (event->isStopped()) return;
  if (key == engine::KeyCode::KEY_KP_ENTER && _canCastSkill(true)) _castSkill();
  if (key == engine::KeyCode::KEY_BACK) _pauseFromKey();
}

void CFightScene::onKeyDown(int key, engine::Event* event) {
  if (event->isStopped()) return;
  if (key == engine::ControllerKey::BUTTON_CONFIRM && _canCastSkill(true)) _castSkill();
  // Pressing back again while paused opens no second dialog, because _pauseFromKey tests m_paused.
  if (key == engine::ControllerKey::BUTTON_BACK) _pauseFromKey();
}
