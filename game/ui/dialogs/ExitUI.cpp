#include "game/ui/dialogs/ExitUI.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/services/HttpManager.h"
#include "game/ui/screens/CLobby.h"

using engine::Vec2;

namespace {

constexpr int kTouchPriority = -200000;
constexpr int kKeyboardPriority = -10000;
constexpr float kPanelWidth = 410.f;
constexpr float kPanelHeight = 240.f;
constexpr int kButtonTag = 2;
constexpr float kPressedScale = 1.1f;
constexpr float kLobbyFade = 0.3f;

// A button picture with its word centred on it.
engine::Sprite* wordButton(const char* picture, const char* word) {
  engine::Sprite* button = engine::Sprite::create(picture);
  if (!button) return nullptr;
  if (engine::Sprite* text = engine::Sprite::create(word)) {
    const engine::Size size = button->getContentSize();
    text->setPosition(Vec2(size.width / 2, size.height / 2));
    button->addChild(text);
  }
  return button;
}

}  // namespace

ExitUI* ExitUI::create() {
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
  const engine::Size visible = engine::Director::instance()->getVisibleSize();
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(49, 49, 49, 160), visible.width, visible.height);
  if (!dim) return;
  addChild(dim, 1000);
  if (engine::Sprite* guide = engine::Sprite::create("tvlead.png")) {
    const engine::Size size = guide->getContentSize();
    guide->setPosition(Vec2(visible.width - size.width / 2, size.height / 2));
    addChild(guide, 1001);
  }
  engine::ui::Scale9Sprite* panel = engine::ui::Scale9Sprite::create("giftpanel0.png", engine::Rect(20, 20, 20, 30));
  if (!panel) return;
  panel->setPreferredSize(engine::Size(kPanelWidth, kPanelHeight));
  panel->setPosition(Vec2(visible.width / 2, visible.height / 2));
  dim->addChild(panel);

  if (engine::Sprite* close = engine::Sprite::create("cancelbutton.png")) {
    close->setPosition(Vec2(390, 225));
    close->setVisible(false);
    panel->addChild(close, 1, kButtonTag);
  }
  if (engine::Sprite* top = engine::Sprite::create("freamtop.png")) {
    const engine::Size size = top->getContentSize();
    top->setPosition(Vec2(kPanelWidth / 2, kPanelHeight - size.height / 2 + 5));
    if (size.width > 0.f) top->setScaleX(kPanelWidth / size.width);
    top->setScaleY(0.7f);
    panel->addChild(top);
  }
  if (auto* inside = engine::ui::Scale9Sprite::create("insidepanel.png", engine::Rect(20, 20, 20, 20))) {
    inside->setPreferredSize(engine::Size(370, 110));
    inside->setPosition(Vec2(205, 140));
    panel->addChild(inside);
  }
  if (engine::Sprite* message = engine::Sprite::create(m_isExitGame ? "exitTip.png" : "returnLobbyTip.png")) {
    message->setPosition(Vec2(200, 140));
    panel->addChild(message);
  }
  if (engine::Sprite* cancel = wordButton("payredbutton.png", "cancleword.png")) {
    cancel->setPosition(Vec2(105, 45));
    cancel->setVisible(false);  // hidden, yet a touch on it still cancels
    panel->addChild(cancel, 1, kButtonTag);
    m_cancelButton = cancel;
  }
  if (engine::Sprite* confirm = wordButton("paygreebutton.png", "confirmword.png")) {
    confirm->setPosition(Vec2(205, 45));
    panel->addChild(confirm, 1, kButtonTag);
    m_confirmButton = confirm;
  }
}

bool ExitUI::_touchBegan(engine::Touch* touch) {
  if (m_confirmed) return true;
  for (engine::Node* button : {m_cancelButton, m_confirmButton}) {
    if (!isTouchOn(button, touch)) continue;
    button->setScale(kPressedScale);
    m_pressed = button;
    break;
  }
  return true;
}

void ExitUI::_touchMoved(engine::Touch* touch) {
  if (!m_pressed || isTouchOn(m_pressed, touch)) return;
  m_pressed->setScale(1.f);
  m_pressed = nullptr;
}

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

void ExitUI::_key(bool isBack, bool isConfirm, engine::Event* event) {
  const bool handledBefore = event->isStopped();
  event->stopPropagation();
  if (handledBefore || m_confirmed) return;
  if (isBack) _cancel(true);
  if (isConfirm) _confirm(true);
}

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
  HttpManager::instance()->Logout(user->m_highestStage + 1, user->getselectStageID() + 1);
  user->exitApp();
}

ExitUI* openExitUI(engine::Node* parent) {
  if (!parent) return nullptr;
  if (auto* open = dynamic_cast<ExitUI*>(parent->getChildByName(ExitUI::kName))) return open;
  ExitUI* dialog = ExitUI::create();
  if (!dialog) return nullptr;
  dialog->setPosition(Vec2(0, 0));
  parent->addChild(dialog, ExitUI::kZOrder, ExitUI::kName);
  return dialog;
}
