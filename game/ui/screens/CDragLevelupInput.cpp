// The dragon screen's touch, keys and controller: touch works the buttons
// directly; keys move the focus between the ride and upgrade buttons and page
// with left and right.

#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Sprite.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/screens/CDragLevelup.h"

using namespace engine;

namespace {

constexpr const char* kButtonGlow = "animation";
constexpr float kRideRestScale = 0.65f;  // the ride button after a touch, as it always was

// A null button or one without a glow child counts as not glowing.
bool glowShown(const Node* button) {
  const Node* glow = button ? button->getChildByName(kButtonGlow) : nullptr;
  return glow && glow->isVisible();
}

void showGlow(Node* button, bool show) {
  if (Node* glow = button ? button->getChildByName(kButtonGlow) : nullptr) glow->setVisible(show);
}

void touchSound() { CThreadAudio::playEffect("sound/touch.mp3"); }

}  // namespace

// The arrows turn the page at once, on touch down. The ride, back and upgrade buttons are only
// remembered in m_pressed and act in _touchEnded(), so the player can still slide off to cancel.
bool CDragLevelup::_touchBegan(Touch* touch) {
  if (m_leaving) return true;
  // The ride button takes a touch only while its glow is visible. The glow follows the key focus,
  // so _toggleFocus() also decides whether this branch can be reached.
  if (m_rideButton && glowShown(m_rideButton) && isTouchOn(m_rideButton, touch)) {
    m_pressed = m_rideButton;
    m_rideButton->setScale(0.68f);
  } else if (m_backButton && isTouchOn(m_backButton, touch)) {
    m_pressed = m_backButton;
    m_backButton->setScale(1.2f);
    touchSound();
  } else if (m_rightArrow && m_rightArrow->isVisible() && isTouchOn(m_rightArrow, touch)) {
    // Tag 1 marks an arrow as enlarged, which tells _touchMoved() to shrink it again.
    m_rightArrow->setTag(1);
    m_rightArrow->setScale(1.2f);
    touchSound();
    ChangeDragonPicRight();
  } else if (m_leftArrow && m_leftArrow->isVisible() && isTouchOn(m_leftArrow, touch)) {
    m_leftArrow->setTag(1);
    m_leftArrow->setScale(1.2f);
    touchSound();
    ChangeDragonPicLeft();
  } else if (m_levelupButton && isTouchOn(m_levelupButton, touch)) {
    m_pressed = m_levelupButton;
    m_levelupButton->setScale(1.1f);
    touchSound();
  } else {
    // Let it through to the page view and the locks on the pages.
    m_listeners.touch().setSwallowTouches(false);
  }
  return true;
}

void CDragLevelup::_touchMoved(Touch* touch) {
  if (m_leftArrow && m_rightArrow)
    for (Sprite* arrow : {m_leftArrow, m_rightArrow})
      if (arrow->getTag() == 1) {
        // Any move shrinks a marked arrow, even with the finger still on it, since its page turn
        // has already been asked for.
        arrow->setScale(1.f);
        arrow->setTag(0);
      }
  if (!m_pressed || isTouchOn(m_pressed, touch)) return;
  if (m_pressed == m_levelupButton) m_pressed->setScale(1.f);
  if (m_pressed == m_rideButton) m_pressed->setScale(kRideRestScale);
  if (m_pressed == m_backButton) m_pressed->setScale(1.1f);
  // Sliding off drops the press for good: coming back onto the button before lifting does not
  // restore it.
  m_pressed = nullptr;
}

void CDragLevelup::_touchEnded(Touch* touch) {
  // Lifting over an arrow only restores its size, because the turn was made on touch down.
  for (Sprite* arrow : {m_rightArrow, m_leftArrow})
    if (arrow && isTouchOn(arrow, touch)) {
      arrow->setScale(1.f);
      return;
    }
  Sprite* pressed = m_pressed;
  // Cleared before the action runs, so no press is left behind when openUpgrade() or back()
  // changes what is on screen.
  m_pressed = nullptr;
  if (!pressed || m_leaving) return;
  if (pressed == m_levelupButton) {
    pressed->setScale(1.f);
    openUpgrade();
  } else if (pressed == m_rideButton) {
    pressed->setScale(kRideRestScale);
    _rideOrUnlock();
  } else if (pressed == m_backButton) {
    pressed->setScale(1.1f);
    back();
  }
}

// Unlocking does not ride the dragon as well: the first press buys it, and a second one, now
// finding no lock, rides it.
void CDragLevelup::_rideOrUnlock() {
  if (currentHeroLocked()) {
    unlock2(nullptr);
  } else {
    equipButton();
  }
}

void CDragLevelup::_toggleFocus() {
  if (!m_rideButton || !m_levelupButton) return;
  showGlow(m_focused, false);
  Sprite* old = m_focused;
  // Any focus other than the upgrade button moves to the upgrade button.
  m_focused = old == m_levelupButton ? m_rideButton : m_levelupButton;
  // The actions stop before the scale is reset, or one still running could change the scale again.
  old->stopAllActions();
  old->setScale(1.f);
  CUIBase::scaleEffect(m_focused, m_focused == m_rideButton ? 1.15f : 1.1f, 0.5f, 0.f);
  showGlow(m_focused, true);
}

void CDragLevelup::_confirm() {
  if (m_focused == m_levelupButton) {
    openUpgrade();
  } else {
    _rideOrUnlock();
  }
}

void CDragLevelup::_key(int code, Event* event) {
  if (event->isStopped()) return;
  // The key is consumed before the leaving test, so keys pressed during the fade, and keys without
  // a case below, do not travel on to other listeners.
  event->stopPropagation();
  if (m_leaving) return;
  namespace ck = ControllerKey;
  switch (code) {
    case static_cast<int>(KeyCode::KEY_BACK):
    case ck::BUTTON_BACK:
      touchSound();
      back();
      break;
    case static_cast<int>(KeyCode::KEY_LEFT_ARROW):
    case ck::BUTTON_DPAD_LEFT:
      touchSound();
      // A hidden arrow blocks its key just as it blocks a touch; only the sound is still heard.
      if (m_leftArrow && m_leftArrow->isVisible()) {
        m_leftArrow->setTag(1);
        ChangeDragonPicLeft();
      }
      break;
    case static_cast<int>(KeyCode::KEY_RIGHT_ARROW):
    case ck::BUTTON_DPAD_RIGHT:
      touchSound();
      if (m_rightArrow && m_rightArrow->isVisible()) {
        m_rightArrow->setTag(1);
        ChangeDragonPicRight();
      }
      break;
    // With just two buttons to focus, up and down both mean "the other one".
    case static_cast<int>(KeyCode::KEY_UP_ARROW):
    case static_cast<int>(KeyCode::KEY_DOWN_ARROW):
    case ck::BUTTON_DPAD_UP:
    case ck::BUTTON_DPAD_DOWN:
      touchSound();
      _toggleFocus();
      break;
    case static_cast<int>(KeyCode::KEY_KP_ENTER):
    case ck::BUTTON_CONFIRM:
      _confirm();
      break;
    default:
      break;
  }
}
