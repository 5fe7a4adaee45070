// The skill screen's input: touches on the equip and back buttons, the
// arrows and the carousel (dragged once a move reaches half a point), and the
// keys, which act directly: there is no focus on this screen.

#include <cmath>

#include "engine/input/Event.h"
#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/screens/CSkillUI.h"

using namespace engine;
namespace ck = engine::ControllerKey;

namespace {

constexpr int kSkillTutorialStatus = 6;
constexpr float kEquipScale = 0.62f, kEquipPressed = 0.68f;
constexpr float kDragThreshold = 0.5f;
constexpr const char* kTouchSound = "sound/touch.mp3";

}  // namespace

// Keyboard keys are translated to controller codes first, so both devices share _key. Touches are
// not swallowed: one claimed here can still reach other listeners.
void CSkillUI::_bindInput() {
  m_listeners.touch().setSwallowTouches(false);
  m_listeners.touch().onTouchBegan = [this](Touch* t, Event*) { return _touchBegan(t); };
  m_listeners.touch().onTouchMoved = [this](Touch* t, Event*) { _touchMoved(t); };
  m_listeners.touch().onTouchEnded = [this](Touch* t, Event*) { _touchEnded(t); };
  m_listeners.keyboard().onKeyPressed = [this](KeyCode key, Event* e) { _key(controllerKeyOf(key), e); };
  m_listeners.controller().onKeyDown = [this](Controller*, int key, Event* e) { _key(key, e); };
}

// Tests the buttons before the carousel area, so a touch on a button never starts a drag.
// Returning true claims the touch, and only a claimed touch is followed by _touchMoved and
// _touchEnded.
bool CSkillUI::_touchBegan(Touch* touch) {
  if (m_leaving) return false;
  m_lastTouchX = convertToNodeSpace(touch->getLocation()).x;
  if (isTouchOn(m_equipButton, touch)) {
    const CSkill* owned = m_centre ? CUser::instance()->findSkillWithTID(m_centre->getTag()) : nullptr;
    if (owned && owned->isUpEquip()) return false;  // already equipped: the button does not answer
    m_pressed = m_equipButton;
    m_equipButton->setScale(kEquipPressed);
    return true;
  }
  if (isTouchOn(m_back, touch)) {  // not drawn, still tested
    m_pressed = m_back;
    m_back->setScale(1.1f);
    CThreadAudio::playEffect(kTouchSound);
    return true;
  }
  // An arrow acts when the touch begins, not on release. The right arrow sends the icons left and
  // brings in the right neighbour, the opposite of ChangeSkillRight, which passes false to
  // _startStep.
  for (Sprite* arrow : {m_left, m_right}) {
    if (m_stepping || m_busy || !isTouchOn(arrow, touch)) continue;
    m_pressed = arrow;
    arrow->setScale(1.05f);
    _startStep(arrow == m_right);
    CThreadAudio::playEffect(kTouchSound);
    return true;
  }
  if (m_stepping || CUser::instance()->getUInewbieStatus() == kSkillTutorialStatus) return true;  // claimed, ignored
  if (!isTouchOn(m_area, touch)) return false;
  m_dragging = true;
  m_dragged = false;
  return true;
}

// Returns a button to its resting scale, which is 0.62 for the equip button and 1 for the others.
void CSkillUI::_release(Sprite* button) {
  if (button) button->setScale(button == m_equipButton ? kEquipScale : 1.f);
  if (m_pressed == button) m_pressed = nullptr;
}

void CSkillUI::_touchMoved(Touch* touch) {
  if (m_pressed) {
    // Sliding off a button cancels it: m_pressed becomes null, so lifting the finger does nothing,
    // and sliding back on does not press it again.
    if (!isTouchOn(m_pressed, touch)) _release(m_pressed);
    return;
  }
  if (!m_dragging) return;
  const float x = convertToNodeSpace(touch->getLocation()).x;
  const float dx = x - m_lastTouchX;
  // m_lastTouchX is left alone here, so small moves add up: 0.3 and then another 0.3 give 0.6,
  // which passes the threshold.
  if (std::fabs(dx) < kDragThreshold) return;
  m_dragged = true;
  _stopMarker();
  // moveItem halves the distance, so a drag of 40 shifts the icons by 20.
  moveItem(dx);
  m_lastTouchX = x;
}

void CSkillUI::_touchEnded(Touch*) {
  if (m_pressed) {
    // Copied because _release clears m_pressed.
    Sprite* button = m_pressed;
    _release(button);
    if (button == m_equipButton) {
      equip();
      setSkillLockorEquip();
    } else if (button == m_back) {
      _back();
    }
    return;  // an arrow's step is already running
  }
  if (!m_dragging) return;
  m_dragging = false;
  // A touch that never passed the threshold left the icons in place and needs no snap. After a
  // real drag, the snap also ends in onActionOver, which starts the marker again that _stopMarker
  // halted.
  if (m_dragged) m_centre = automoveItem();
}

void CSkillUI::_key(int key, Event* event) {
  // Read before stopPropagation, which would make every event look handled. The event is stopped
  // for every key, including those this screen has no action for.
  const bool handledBefore = event->isStopped();
  event->stopPropagation();
  if (handledBefore || m_leaving) return;
  if (key == ck::BUTTON_CONFIRM) {
    equip();
    setSkillLockorEquip();
  } else if (key == ck::BUTTON_BACK) {
    CThreadAudio::playEffect(kTouchSound);
    _back();
  } else if (key == ck::BUTTON_DPAD_RIGHT || key == ck::BUTTON_DPAD_LEFT) {
    CThreadAudio::playEffect(kTouchSound);
    const bool right = key == ck::BUTTON_DPAD_RIGHT;
    // As with the arrows, right means that the icons travel left. During a running step _startStep
    // refuses, so only the sound is heard.
    if (right ? m_right : m_left) _startStep(right);
  }
}
