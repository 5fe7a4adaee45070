// The upgrade dialog's touch, keys and controller: the focus moves over the
// two-by-two grid of panels, confirm upgrades, back closes.

#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Sprite.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/dialogs/CLevelupUI.h"
#include "game/ui/tutorial/CNewbiUI.h"

using namespace engine;

namespace {

constexpr int kNewbieStatus = 2;
constexpr int kFinishedStatus = 8;

void touchSound() { CThreadAudio::playEffect("sound/touch.mp3"); }

// True only while an overlay is set and the profile is at status 2. The overlay is tested first,
// so callers may use it freely after a true answer.
bool guided(CNewbiUI* overlay) { return overlay && CUser::instance()->getUInewbieStatus() == kNewbieStatus; }

// The grid: up and down switch the row, left and right the column.
LevelupAttribute gridNeighbour(LevelupAttribute from, bool vertical) {
  // With two rows and two columns, up and down lead to the same panel, and so do left and right;
  // the same move twice returns to the start.
  switch (from) {
    case LevelupAttribute::ATTACK:
      return vertical ? LevelupAttribute::LIFE : LevelupAttribute::SKILL;
    case LevelupAttribute::SKILL:
      return vertical ? LevelupAttribute::RAGE : LevelupAttribute::ATTACK;
    case LevelupAttribute::LIFE:
      return vertical ? LevelupAttribute::ATTACK : LevelupAttribute::RAGE;
    // Meant for RAGE; AWAKE would land here as well, but _moveFocus turns it away first because it
    // lies outside the grid.
    default:
      return vertical ? LevelupAttribute::SKILL : LevelupAttribute::LIFE;
  }
}

}  // namespace

void CLevelupUI::_moveFocus(bool vertical) {
  // The sound plays even when the focus cannot move.
  touchSound();
  if (!m_selectedPanel || getSelectedAttribute() == LevelupAttribute::AWAKE) return;
  _focus(getPanel(gridNeighbour(getSelectedAttribute(), vertical)));
}

void CLevelupUI::_requestUpgrade() {
  CHero* hero = _hero();
  if (!hero || isTopLevel(hero)) return;
  // levelupOnce returns no result, so the display refresh, the callback and the tutorial step
  // below run whether or not the level rose.
  levelupOnce();
  changeAttributeInfo();
  changeAttributeLevelupInfo();
  if (m_refreshCallback) m_refreshCallback();
  if (guided(m_newbieUI)) m_newbieUI->callbackEnd();
}

void CLevelupUI::_close(bool byKey) {
  if (m_closing) return;
  if (byKey) touchSound();
  if (guided(m_newbieUI)) m_newbieUI->callbackEnd();
  if (!byKey) touchSound();
  // Set before the removal, so a touch or key that still arrives is swallowed without effect and a
  // second close does nothing.
  m_closing = true;
  // Must stay last: leaving the parent may destroy the dialog, so no member may be used after it.
  removeFromParentAndCleanup(true);
}

void CLevelupUI::_key(int code, Event* event) {
  if (event->isStopped()) return;
  // Stopped before the code is looked at, so unknown keys and keys arriving during closing do not
  // get past the dialog either.
  event->stopPropagation();
  if (m_closing) return;
  namespace ck = ControllerKey;
  switch (code) {
    case static_cast<int>(KeyCode::KEY_KP_ENTER):
    case ck::BUTTON_CONFIRM:
      _requestUpgrade();
      break;
    case static_cast<int>(KeyCode::KEY_BACK):
    case ck::BUTTON_BACK:
      _close(true);
      break;
    case static_cast<int>(KeyCode::KEY_UP_ARROW):
    case static_cast<int>(KeyCode::KEY_DOWN_ARROW):
    case ck::BUTTON_DPAD_UP:
    case ck::BUTTON_DPAD_DOWN:
      _moveFocus(true);
      break;
    case static_cast<int>(KeyCode::KEY_LEFT_ARROW):
    case static_cast<int>(KeyCode::KEY_RIGHT_ARROW):
    case ck::BUTTON_DPAD_LEFT:
    case ck::BUTTON_DPAD_RIGHT:
      _moveFocus(false);
      break;
    default:
      break;
  }
}

bool CLevelupUI::_touchBegan(Touch* touch) {
  if (m_closing) return true;
  CHero* hero = _hero();
  // The buttons react only while the focused attribute can still rise. A hit returns at once, so
  // the panels are not tested for the same touch.
  if (hero && !isTopLevel(hero)) {
    for (Sprite* button : {m_oneLevelButton, m_topButton}) {
      if (!button || (button == m_topButton && !button->isVisible()) || !isTouchOn(button, touch)) continue;
      button->setScale(1.1f);
      m_pressedButton = button;
      return true;
    }
  }
  for (int a = 0; a < kLevelupAttributeCount; ++a) {
    Sprite* panel = m_panels[a];
    if (!panel || (static_cast<LevelupAttribute>(a) == LevelupAttribute::AWAKE && !panel->isVisible())) continue;
    if (!isTouchOn(panel, touch)) continue;
    // Touching the focused panel again gives the sound but does not restart its pulse.
    if (panel != m_selectedPanel) _focus(panel);
    touchSound();
    break;
  }
  return true;
}

void CLevelupUI::_touchMoved(Touch* touch) {
  CHero* hero = _hero();
  if (!hero || isTopLevel(hero) || !m_pressedButton) return;
  if (m_pressedButton == m_topButton && !m_topButton->isVisible()) return;
  if (isTouchOn(m_pressedButton, touch)) return;
  // Leaving the button cancels the press for good; sliding back on does not restore it.
  m_pressedButton->setScale(1.f);
  m_pressedButton = nullptr;
}

void CLevelupUI::_touchEnded(Touch* touch) {
  if (m_closing) return;
  if (m_closeButton && isTouchOn(m_closeButton, touch)) {
    _close(false);
    return;
  }
  CHero* hero = _hero();
  if (!hero || isTopLevel(hero) || !m_pressedButton || !isTouchOn(m_pressedButton, touch)) return;
  Node* pressed = m_pressedButton;
  // The to-top button additionally needs to be visible and the profile to be at status 8; the
  // one-level button also works during the tutorial.
  if (pressed == m_topButton &&
      (!m_topButton->isVisible() || CUser::instance()->getUInewbieStatus() != kFinishedStatus))
    return;
  m_pressedButton = nullptr;
  pressed->setScale(1.f);
  if (pressed == m_oneLevelButton) {
    _requestUpgrade();
    return;
  }
  // _touchBegan presses just these two buttons, so the one left here is the to-top button.
  leveluptoTop();
  changeAttributeLevelupInfo();
  if (m_refreshCallback) m_refreshCallback();
}
