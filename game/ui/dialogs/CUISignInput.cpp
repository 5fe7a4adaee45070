// The calendar's input: its own touch listener takes every touch and hands it
// to the open pop-up's button, the close button, the sign button, the make-up
// button, a package tile (its hint shows while held) or the day list; keys
// move the focus between the sign button and the make-up area and confirm.
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/Touch.h"
#include "engine/ui/MenuItemImage.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CUIBase.h"
#include "game/ui/dialogs/CUISign.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -20000;
constexpr int kKeyboardPriority = -100;

// Keyboard and controller codes are both reduced to these values, so _key needs to know nothing
// about the device.
enum KeyAction { OTHER, CONFIRM, BACK, SIDEWAYS };

KeyAction keyboardAction(KeyCode key) {
  switch (key) {
    case KeyCode::KEY_KP_ENTER: return CONFIRM;
    case KeyCode::KEY_BACK: return BACK;
    case KeyCode::KEY_LEFT_ARROW:
    // Left and right mean the same, because the focus has only two places to switch between.
    case KeyCode::KEY_RIGHT_ARROW: return SIDEWAYS;
    default: return OTHER;
  }
}

KeyAction controllerAction(int key) {
  switch (key) {
    case ControllerKey::BUTTON_CONFIRM: return CONFIRM;
    case ControllerKey::BUTTON_BACK: return BACK;
    case ControllerKey::BUTTON_DPAD_LEFT:
    case ControllerKey::BUTTON_DPAD_RIGHT: return SIDEWAYS;
    default: return OTHER;
  }
}

}  // namespace

// Connects each input callback to one of the methods below. An ended and a cancelled touch share
// _touchEnded, where the flag keeps a cancelled one from setting off a button.
void CUISign::_attachListeners() {
  m_listeners.touch().onTouchBegan = [this](Touch* t, Event*) { return _touchBegan(t); };
  m_listeners.touch().onTouchMoved = [this](Touch* t, Event*) { _touchMoved(t); };
  m_listeners.touch().onTouchEnded = [this](Touch* t, Event*) { _touchEnded(t, false); };
  m_listeners.touch().onTouchCancelled = [this](Touch* t, Event*) { _touchEnded(t, true); };
  m_listeners.keyboard().onKeyPressed = [this](KeyCode key, Event* e) { _key(keyboardAction(key), e); };
  m_listeners.keyboard().onKeyReleased = [this](KeyCode, Event* e) { _key(OTHER, e); };
  m_listeners.controller().onKeyDown = [this](Controller*, int key, Event* e) { _key(controllerAction(key), e); };
  // Releases, repeats and axis moves go through _key as OTHER: the event is stopped but nothing
  // happens, so holding a controller button down acts once.
  auto swallow = [this](Controller*, int, Event* e) { _key(OTHER, e); };
  m_listeners.controller().onKeyUp = swallow;
  m_listeners.controller().onKeyRepeat = swallow;
  m_listeners.controller().onAxisEvent = swallow;
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
}

Node* CUISign::getRetroactiveButton() const { return m_retroactiveItem; }

Node* CUISign::getPopUpConfirm() const { return m_popUpConfirm; }

// Claims the touch on every path, even when nothing was hit. The order of the tests decides who
// gets it: a closing calendar ignores it, an open pop-up keeps it from everything beneath, and the
// day list comes last.
bool CUISign::_touchBegan(Touch* touch) {
  m_pressed = nullptr;
  if (m_closing) return true;
  if (isPopUpOpen()) {
    if (m_popUpConfirm && isTouchOn(m_popUpConfirm, touch)) {
      m_pressed = m_popUpConfirm;
      m_popUpConfirm->selected();
    }
    return true;
  }
  if (m_closeButton && isTouchOn(m_closeButton, touch)) {
    CThreadAudio::playEffect("sound/touch.mp3");
    // The close button acts on the press. The removal is left to the scheduler so that the
    // calendar is not taken down inside its own touch callback; until it runs, m_closing makes
    // further touches and keys do nothing.
    m_closing = true;
    scheduleOnce([this](float) { _removeSelf(true); }, 0.f, "close");
    return true;
  }
  // The sign button is a plain node with no pressed picture, so it is only remembered here;
  // _touchEnded recognises it by its pointer and calls _sign.
  if (m_signButton && isTouchOn(m_signButton, touch)) {
    m_pressed = m_signButton;
    return true;
  }
  if (m_retroactiveItem && isTouchOn(m_retroactiveItem, touch)) {
    m_pressed = m_retroactiveItem;
    m_retroactiveItem->selected();
    return true;
  }
  for (size_t j = 0; j < CUser::instance()->m_signPackages.size(); ++j) {
    // Tags follow the package's index, as _packageInit assigns them. A package without a table
    // record has no tile and is passed over.
    Node* tile = getChildByTag(kPackageTag + static_cast<int>(j));
    Node* face = tile ? tile->getChildByName("package") : nullptr;
    if (!face || !isTouchOn(face, touch)) continue;
    m_hintTile = tile;
    _showHint(tile);
    return true;
  }
  // Remembers whether the list accepted the touch, so that later moves and the end are passed on
  // only if it did.
  m_tableTouch = m_table && m_table->onTouchBegan(touch, nullptr);
  return true;
}

void CUISign::_touchMoved(Touch* touch) {
  if (m_tableTouch) m_table->onTouchMoved(touch, nullptr);
  // The cast gives null for the sign button and when nothing is pressed, so only menu items change
  // their look as the finger slides off and on.
  auto* item = dynamic_cast<ui::MenuItemImage*>(m_pressed);
  if (!item) return;
  if (isTouchOn(item, touch)) {
    item->selected();
  } else {
    item->unselected();
  }
}

// Finishes whatever _touchBegan started: hides the hint, ends the list's touch, then sets off the
// pressed button if the finger is still on it.
void CUISign::_touchEnded(Touch* touch, bool cancelled) {
  // The button's action may remove the calendar; this reference keeps the object alive until the
  // method returns.
  RefPtr<CUISign> keep(this);
  if (m_hintTile) {
    m_hintTile = nullptr;
    removeChildByName("hint");
  }
  if (m_tableTouch) {
    m_tableTouch = false;
    if (cancelled) {
      m_table->onTouchCancelled(touch, nullptr);
    } else {
      m_table->onTouchEnded(touch, nullptr);
    }
  }
  // The button is held locally and the field cleared before the action runs, because a pop-up's
  // action can remove the very button that is being activated.
  RefPtr<Node> pressed(m_pressed);
  m_pressed = nullptr;
  if (!pressed) return;
  auto* item = dynamic_cast<ui::MenuItemImage*>(pressed.get());
  if (item) item->unselected();
  // A cancelled touch, or one released off the button, only restores the normal picture.
  if (cancelled || m_closing || !isTouchOn(pressed.get(), touch)) return;
  if (item) {
    item->activate();
  } else if (pressed.get() == m_signButton) {
    _sign();
  }
}

void CUISign::_key(int action, Event* event) {
  // Read before the event is stopped here, since afterwards it would be true in any case. A key
  // that another listener has already stopped therefore has no effect on the calendar.
  const bool handledBefore = event->isStopped();
  event->stopPropagation();
  if (handledBefore || m_closing) return;
  RefPtr<CUISign> keep(this);
  switch (action) {
    case CONFIRM: _confirmKey(); break;
    case BACK: _back(); break;
    case SIDEWAYS: _moveFocus(); break;
    default: break;
  }
}

void CUISign::_confirmKey() {
  if (m_focused == m_retroactive) {
    _retroactive();
  } else if (m_pendingConfirm) {
    // Runs a copy, because the call can lead to _removePopUp, which empties m_pendingConfirm while
    // the function is still running.
    std::function<void()> confirm = m_pendingConfirm;
    confirm();
  } else {
    _sign();
  }
}

void CUISign::_back() {
  CUser* user = CUser::instance();
  // The back key works only for users flagged as old version or when the open count is above 1;
  // otherwise it is ignored without a sound.
  if (!user->m_isOldVersion && user->m_signOpentimes <= 1) return;
  CThreadAudio::playEffect("sound/touch.mp3");
  _removeSelf(false);
}

void CUISign::_moveFocus() {
  CThreadAudio::playEffect("sound/button.mp3");
  // From the sign button the focus goes to the make-up area; from anywhere else, including no
  // focus, it goes to the sign button. If the target does not exist the focus stays where it was.
  Node* next = m_focused == m_signButton ? m_retroactive : m_signButton;
  if (!next) return;
  if (m_focused) {
    // Stopping the pulse can leave the node at any size along the way, so its scale is set back to
    // 1.
    m_focused->stopAllActions();
    m_focused->setScale(1.f);
  }
  m_focused = next;
  CUIBase::scaleEffect(next, 1.1f, 0.5f, 0.f);
}
