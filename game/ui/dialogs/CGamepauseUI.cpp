/*
 * Runs a modal column of four buttons in which touches and keys share one focus. create() stores
 * the callbacks and wires the listeners; onEnter() attaches them and builds the pictures if the
 * continue button is not there yet. The touch handlers and _key() both work on m_focused and lead
 * to _act(), which decides what a button does. Continuing removes the dialog, while the shop and
 * the confirmation open as its children. Once a fade to the stage map has started, m_leaving is
 * set and later input is swallowed without effect.
 */
#include "game/ui/dialogs/CGamepauseUI.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/app/RunningBattle.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/DialogFrame.h"
#include "game/ui/dialogs/CMall.h"
#include "game/ui/dialogs/ExitUI.h"
#include "game/ui/screens/ui_StageSelect.h"

using engine::Event;
using engine::KeyCode;
using engine::Vec2;

namespace {

constexpr int kTouchPriority = -18900;
constexpr int kKeyboardPriority = -100;
constexpr float kPanelWidth = 420.f;
constexpr float kPanelHeight = 400.f;
constexpr int kButtonTag = 2;
constexpr float kPressedScale = 1.1f;
constexpr float kFade = 0.3f;
// At this tutorial status the back button goes to the stage map without asking.
constexpr int kStageMapStatus = 5;

// clang-format off
const char* const kWords[CGamepauseUI::BUTTON_COUNT] = {
    "continuegameword.png", "entermallword.png", "returnlobbyword.png", "exitword.png"};
// clang-format on

}  // namespace

CGamepauseUI* CGamepauseUI::create(std::function<void()> resume, std::function<void()> second) {
  return engine::createWith<CGamepauseUI>([&](CGamepauseUI& dialog) {
    if (!dialog.init()) return false;
    dialog.m_resume = std::move(resume);
    dialog.m_second = std::move(second);
    CUIListeners& l = dialog.m_listeners;
    l.touch().onTouchBegan = [&dialog](engine::Touch* t, Event*) { return dialog._touchBegan(t); };
    l.touch().onTouchMoved = [&dialog](engine::Touch* t, Event*) { dialog._touchMoved(t); };
    l.touch().onTouchEnded = [&dialog](engine::Touch* t, Event*) { dialog._touchEnded(t); };
    // An unmapped key is still passed on, as Role::NONE, because _key() has to stop its event too.
    // The controller callback below follows the same rule, so both devices behave alike.
    l.keyboard().onKeyPressed = [&dialog](KeyCode key, Event* e) {
      Role role = Role::NONE;
      if (key == KeyCode::KEY_KP_ENTER) role = Role::CONFIRM;
      if (key == KeyCode::KEY_UP_ARROW) role = Role::UP;
      if (key == KeyCode::KEY_DOWN_ARROW) role = Role::DOWN;
      if (key == KeyCode::KEY_BACK) role = Role::BACK;
      dialog._key(role, e);
    };
    l.controller().onKeyDown = [&dialog](engine::Controller*, int key, Event* e) {
      Role role = Role::NONE;
      if (key == engine::ControllerKey::BUTTON_CONFIRM) role = Role::CONFIRM;
      if (key == engine::ControllerKey::BUTTON_DPAD_UP) role = Role::UP;
      if (key == engine::ControllerKey::BUTTON_DPAD_DOWN) role = Role::DOWN;
      if (key == engine::ControllerKey::BUTTON_BACK) role = Role::BACK;
      dialog._key(role, e);
    };
    return true;
  });
}

void CGamepauseUI::onEnter() {
  CUIBaseLayer::onEnter();
  m_focused = nullptr;
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // The pictures stay with the dialog when it leaves the stage, so entering again reuses them and
  // only puts the focus back on continue.
  if (!m_buttons[CONTINUE]) _build();
  m_focused = m_buttons[CONTINUE];
  if (m_focused) CUIBase::scaleEffect(m_focused, 1.1f, 0.5f, 0.f);
}

void CGamepauseUI::onExit() {
  m_listeners.detach();
  stopBattleSteering();
  CUIBaseLayer::onExit();
}

void CGamepauseUI::_build() {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  engine::LayerColor* dim = addDialogDim(this, engine::Size(2 * visible.width, 2 * visible.height), 0);
  addCornerGuide(this, 0);
  if (!dim) return;
  engine::ui::Scale9Sprite* panel = addDialogPanel(dim, engine::Size(kPanelWidth, kPanelHeight));
  if (!panel) return;
  m_close = addHiddenClose(panel, Vec2(kPanelWidth - 20, kPanelHeight - 20));
  addTopBand(panel, 0.8f);
  addInsidePanel(panel, engine::Size(360, 340), Vec2(kPanelWidth / 2, kPanelHeight / 2 - 13));
  // The buttons stand 15 apart below the first, measured by the button picture.
  float step = 0.f;
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    engine::Sprite* button = createWordButton("levelupbutton1.png", kWords[i]);
    if (!button) continue;
    // The step comes from the first button that could be made. With a picture 45 high it is 60,
    // and the four buttons stand at y 220, 160, 100 and 40. A button that cannot be made leaves
    // its place empty, since i still counts it.
    if (step == 0.f) step = button->getContentSize().height + 15.f;
    button->setPosition(Vec2(kPanelWidth / 2, kPanelHeight / 2 + 20 - i * step));
    panel->addChild(button, 1, kButtonTag);
    m_buttons[i] = button;
  }
}

// Pressing a button also takes the focus, so a later key press goes on from the button last
// touched. The old focus has its running effect stopped before its scale is reset; otherwise the
// effect would go on changing the scale.
bool CGamepauseUI::_touchBegan(engine::Touch* touch) {
  if (m_leaving) return true;
  for (engine::Sprite* button : m_buttons) {
    if (!isTouchOn(button, touch)) continue;
    if (m_focused && m_focused != button) {
      m_focused->stopAllActions();
      m_focused->setScale(1.f);
    }
    button->setScale(kPressedScale);
    m_focused = button;
    break;
  }
  return true;  // nothing under the dialog gets the touch
}

void CGamepauseUI::_touchMoved(engine::Touch* touch) {
  // Sliding off only shrinks the button. The focus stays on it, and sliding back does not enlarge
  // it again.
  if (m_focused && !isTouchOn(m_focused, touch)) m_focused->setScale(1.f);
}

void CGamepauseUI::_touchEnded(engine::Touch* touch) {
  if (m_leaving) return;
  if (isTouchOn(m_close, touch)) {
    CThreadAudio::playEffect("sound/button.mp3");
    return;
  }
  for (int i = 0; i < BUTTON_COUNT; ++i) {
    engine::Sprite* button = m_buttons[i];
    if (!isTouchOn(button, touch)) continue;
    // A release counts only on the focused button: pressing one button and letting go over another
    // does nothing.
    if (button != m_focused) return;
    button->setScale(1.f);
    engine::RefPtr<CGamepauseUI> keep(this);  // continue removes the dialog before the sound
    _act(Button(i), true);
    CThreadAudio::playEffect("sound/button.mp3");
    return;
  }
}

void CGamepauseUI::_key(Role role, Event* event) {
  // Must be read before stopPropagation(), after which the event counts as stopped whoever stopped
  // it. A key that another listener has already used is therefore not answered a second time here.
  const bool handledBefore = event->isStopped();
  event->stopPropagation();  // no key reaches the battle, whatever it is
  if (handledBefore || role == Role::NONE || m_leaving) return;
  CThreadAudio::playEffect("sound/touch.mp3");
  engine::RefPtr<CGamepauseUI> keep(this);  // an action may remove the dialog
  switch (role) {
    case Role::CONFIRM:
      for (int i = 0; i < BUTTON_COUNT; ++i) {
        if (!m_focused || m_buttons[i] != m_focused) continue;
        _act(Button(i), false);
        break;
      }
      break;
    case Role::UP: _moveFocus(-1); break;
    case Role::DOWN: _moveFocus(1); break;
    case Role::BACK: _continue(); break;
    case Role::NONE: break;
  }
}

// Moves the focus by one place, with step -1 for up and 1 for down. A focus that is not among the
// buttons counts as index 0.
void CGamepauseUI::_moveFocus(int step) {
  int index = 0;
  while (index < BUTTON_COUNT && m_buttons[index] != m_focused) ++index;
  if (index == BUTTON_COUNT) index = 0;
  // Around the ring to the next button that exists.
  for (int tries = 0; tries < BUTTON_COUNT; ++tries) {
    // Adding BUTTON_COUNT keeps the left side of % from going negative. Up from continue gives (0
    // - 1 + 4) % 4 = 3, exit; down from exit gives (3 + 1 + 4) % 4 = 0, continue.
    index = (index + step + BUTTON_COUNT) % BUTTON_COUNT;
    if (m_buttons[index]) break;
  }
  // After a full round the index is back where it began, so a lone button keeps its focus and its
  // running effect.
  if (!m_buttons[index] || m_buttons[index] == m_focused) return;
  if (m_focused) {
    m_focused->stopAllActions();
    m_focused->setScale(1.f);
  }
  m_focused = m_buttons[index];
  CUIBase::scaleEffect(m_focused, 1.2f, 0.5f, 0.f);
}

// byTouch matters for BACK alone: a key press goes to the stage map at once, while a touch
// normally opens the confirmation first.
void CGamepauseUI::_act(Button button, bool byTouch) {
  switch (button) {
    case CONTINUE: _continue(); break;
    case SHOP: _openShop(); break;
    case BACK:
      // By touch the player confirms first, except in the tutorial's stage-map step.
      if (byTouch && CUser::instance()->getUInewbieStatus() != kStageMapStatus) {
        _openExit(false);
      } else {
        _toStageMap();
      }
      break;
    case EXIT: _openExit(true); break;
    case BUTTON_COUNT: break;
  }
}

// The callback runs first because the removal may destroy the dialog and m_resume with it. Callers
// that touch the dialog afterwards must hold a reference, as _touchEnded() and _key() do.
void CGamepauseUI::_continue() {
  if (m_resume) m_resume();
  removeFromParentAndCleanup(true);
}

void CGamepauseUI::_openShop() {
  // The shop lies over the dialog, which stays open beneath it.
  if (CMall* shop = CMall::create({})) addChild(shop);
}

void CGamepauseUI::_openExit(bool exitGame) {
  // The name marks an open confirmation, so a second request does not stack another one on top.
  if (getChildByName(ExitUI::kName)) return;
  ExitUI* confirm = ExitUI::create();
  if (!confirm) return;
  confirm->m_isExitGame = exitGame;
  confirm->setPosition(Vec2(0, 0));
  addChild(confirm, ExitUI::kZOrder, ExitUI::kName);
}

void CGamepauseUI::_toStageMap() {
  // A stage map or fade that cannot be made leaves the dialog open.
  m_leaving = fadeToScene(ui_StageSelect::scene(0), kFade);
}
