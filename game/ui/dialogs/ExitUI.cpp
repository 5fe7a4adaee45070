/*
 * Asks the player to confirm leaving the game or going back to the lobby. The callbacks are wired
 * at creation, attached with the first build on entry and detached on exit. A touch is carried
 * from its beginning to its end in m_pressed, while keys and controller buttons go through _key;
 * both ways meet in _cancel or _confirm. Once m_confirmed is set, input is still consumed but
 * starts nothing more. m_isExitGame is read twice, when the message is built and when the player
 * confirms, so it must not change in between.
 */
#include "game/ui/dialogs/ExitUI.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/services/HttpManager.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/DialogFrame.h"
#include "game/ui/screens/CLobby.h"

using engine::Vec2;

namespace {

constexpr int kTouchPriority = -200000;
constexpr int kKeyboardPriority = -10000;
constexpr float kPanelWidth = 410.f;
constexpr float kPanelHeight = 240.f;
// Both buttons carry this tag; they are told apart by their pointers.
constexpr int kButtonTag = 2;
constexpr float kPressedScale = 1.1f;
constexpr float kLobbyFade = 0.3f;

}  // namespace

ExitUI* ExitUI::create() {
  // The callbacks hold a plain reference to the dialog, which is valid because the listeners are
  // its own member and onExit detaches them.
  return engine::createWith<ExitUI>([](ExitUI& dialog) {
    if (!dialog.init()) return false;
    dialog.m_listeners.touch().onTouchBegan = [&dialog](engine::Touch* t, engine::Event*) {
      return dialog._touchBegan(t);
    };
    dialog.m_listeners.touch().onTouchMoved = [&dialog](engine::Touch* t, engine::Event*) { dialog._touchMoved(t); };
    dialog.m_listeners.touch().onTouchEnded = [&dialog](engine::Touch* t, engine::Event*) { dialog._touchEnded(t); };
    dialog.m_listeners.keyboard().onKeyPressed = [&dialog](engine::KeyCode key, engine::Event* e) {
      dialog._key(key == engine::KeyCode::KEY_BACK, key == engine::KeyCode::KEY_KP_ENTER, e);
    };
    // Releases, repeats and stick movements pass false for both meanings, so _key only stops them
    // and the layers below never see half of a key press.
    dialog.m_listeners.keyboard().onKeyReleased = [&dialog](engine::KeyCode, engine::Event* e) {
      dialog._key(false, false, e);
    };
    dialog.m_listeners.controller().onKeyDown = [&dialog](engine::Controller*, int key, engine::Event* e) {
      dialog._key(key == engine::ControllerKey::BUTTON_BACK, key == engine::ControllerKey::BUTTON_CONFIRM, e);
    };
    auto swallow = [&dialog](engine::Controller*, int, engine::Event* e) { dialog._key(false, false, e); };
    dialog.m_listeners.controller().onKeyUp = swallow;
    dialog.m_listeners.controller().onKeyRepeat = swallow;
    dialog.m_listeners.controller().onAxisEvent = swallow;
    return true;
  });
}

// Building waits for the first entry, so that m_isExitGame can still be set after create(). A
// later entry finds m_confirmButton and keeps the picture it has.
void ExitUI::onEnter() {
  CUIBaseLayer::onEnter();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  if (!m_confirmButton) _build();
}

void ExitUI::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void ExitUI::_build() {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  engine::LayerColor* dim = addDialogDim(this, visible, 1000);
  if (!dim) return;
  addCornerGuide(this, 1001);
  engine::ui::Scale9Sprite* panel = addDialogPanel(dim, engine::Size(kPanelWidth, kPanelHeight));
  if (!panel) return;
  addHiddenClose(panel, Vec2(390, 225));
  addTopBand(panel, 0.7f);
  addInsidePanel(panel, engine::Size(370, 110), Vec2(205, 140));
  if (engine::Sprite* message = engine::Sprite::create(m_isExitGame ? "exitTip.png" : "returnLobbyTip.png")) {
    message->setPosition(Vec2(200, 140));
    panel->addChild(message);
  }
  if (engine::Sprite* cancel = createWordButton("payredbutton.png", "cancleword.png")) {
    cancel->setPosition(Vec2(105, 45));
    cancel->setVisible(false);  // hidden, yet a touch on it still cancels
    panel->addChild(cancel, 1, kButtonTag);
    m_cancelButton = cancel;
  }
  if (engine::Sprite* confirm = createWordButton("paygreebutton.png", "confirmword.png")) {
    // 205 is half of the panel's width of 410, so the one button that is drawn stands in the
    // middle.
    confirm->setPosition(Vec2(205, 45));
    panel->addChild(confirm, 1, kButtonTag);
    m_confirmButton = confirm;
  }
}

// The answer is true even when no button is hit: that claims the touch, so its moves and its end
// come here too. After a confirmation no new press is recorded.
bool ExitUI::_touchBegan(engine::Touch* touch) {
  if (m_confirmed) return true;
  m_pressed = pressButton({m_cancelButton, m_confirmButton}, touch, kPressedScale);
  return true;
}

void ExitUI::_touchMoved(engine::Touch* touch) {
  leaveButton(m_pressed, touch);
}

// A press counts only when it ends on the button where it began. m_pressed is emptied first, so
// that no path, including the one that removes the dialog, leaves an old press behind.
void ExitUI::_touchEnded(engine::Touch* touch) {
  engine::Node* pressed = m_pressed;
  m_pressed = nullptr;
  if (!pressed || m_confirmed || !isTouchOn(pressed, touch)) return;
  if (pressed == m_cancelButton) {
    pressed->setScale(1.f);
    _cancel(false);
  } else {
    _confirm(false);
  }
}

// The stopped state has to be read before stopPropagation, since afterwards it would hold for
// every event. An event that another listener had already stopped is not acted on here.
void ExitUI::_key(bool isBack, bool isConfirm, engine::Event* event) {
  const bool handledBefore = event->isStopped();
  event->stopPropagation();
  if (handledBefore || m_confirmed) return;
  if (isBack) _cancel(true);
  if (isConfirm) _confirm(true);
}

// The sound is played here for keys only; the touch path passes false.
void ExitUI::_cancel(bool byKey) {
  if (byKey) CThreadAudio::playEffect("sound/touch.mp3");
  engine::RefPtr<ExitUI> keep(this);  // the handler that called us runs on after the removal
  removeFromParentAndCleanup(true);
}

void ExitUI::_confirm(bool byKey) {
  if (byKey) CThreadAudio::playEffect("sound/touch.mp3");
  if (!m_isExitGame) {
    m_confirmed = fadeToScene(CLobby::scene(), kLobbyFade);  // a lobby that cannot be made leaves the dialog open
    return;
  }
  m_confirmed = true;
  CUser* user = CUser::instance();
  // Both numbers are sent one higher than the profile keeps them: a stored 4 is sent as 5.
  HttpManager::instance()->Logout(user->m_highestStage + 1, user->getselectStageID() + 1);
  user->exitApp();
}

// The child's name is what prevents a second dialog: asking again on the same parent returns the
// open one unchanged. A null parent gives null.
ExitUI* openExitUI(engine::Node* parent) {
  if (!parent) return nullptr;
  if (auto* open = dynamic_cast<ExitUI*>(parent->getChildByName(ExitUI::kName))) return open;
  ExitUI* dialog = ExitUI::create();
  if (!dialog) return nullptr;
  dialog->setPosition(Vec2(0, 0));
  parent->addChild(dialog, ExitUI::kZOrder, ExitUI::kName);
  return dialog;
}
