/*
 * Shows the skip question and turns touches and keys into one answer. create wires the listeners,
 * onEnter attaches them and builds the panel, and every answer ends in _confirm or onActionOver2.
 * Both set m_done, which makes the handlers ignore further input while the dialog is being taken
 * down. Events are still swallowed after that, so they do not reach the screen below.
 */
#include "game/ui/tutorial/NewbieUIskip.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Vec2;

namespace {

constexpr int kTouchPriority = -20020;
constexpr int kKeyboardPriority = -20020;
constexpr float kPanelWidth = 410.f, kPanelHeight = 240.f;
constexpr int kButtonTag = 2;
constexpr float kPressedScale = 1.1f;

// Returns null when the button's picture cannot be loaded; a missing word picture only leaves the
// button blank. The word is a child placed in the button's own coordinates, so it grows with the
// button when that is pressed.
engine::Sprite* wordButton(engine::Node* panel, const char* picture, const char* word, const Vec2& at) {
  engine::Sprite* button = engine::Sprite::create(picture);
  if (!button) return nullptr;
  if (engine::Sprite* text = engine::Sprite::create(word)) {
    const engine::Size size = button->getContentSize();
    text->setPosition(Vec2(size.width / 2, size.height / 2));
    button->addChild(text);
  }
  button->setPosition(at);
  panel->addChild(button, 1, kButtonTag);
  return button;
}

}  // namespace

// The listeners' callbacks refer to the dialog itself and must not run after it is gone; onExit
// detaches them.
NewbieUIskip* NewbieUIskip::create(std::function<void()> confirm) {
  return engine::createWith<NewbieUIskip>([&confirm](NewbieUIskip& dialog) {
    if (!dialog.init()) return false;
    dialog.m_confirm = std::move(confirm);
    CUIListeners& l = dialog.m_listeners;
    l.touch().onTouchBegan = [&dialog](engine::Touch* t, engine::Event*) { return dialog._touchBegan(t); };
    l.touch().onTouchMoved = [&dialog](engine::Touch* t, engine::Event*) { dialog._touchMoved(t); };
    l.touch().onTouchEnded = [&dialog](engine::Touch* t, engine::Event*) { dialog._touchEnded(t); };
    l.keyboard().onKeyPressed = [&dialog](engine::KeyCode key, engine::Event* e) {
      dialog._key(key == engine::KeyCode::KEY_BACK, key == engine::KeyCode::KEY_KP_ENTER, e);
    };
    // Releases answer nothing, but they go through _key to be stopped there; otherwise the screen
    // below would see the release of a key whose press it never got.
    l.keyboard().onKeyReleased = [&dialog](engine::KeyCode, engine::Event* e) { dialog._key(false, false, e); };
    l.controller().onKeyDown = [&dialog](engine::Controller*, int key, engine::Event* e) {
      dialog._key(key == engine::ControllerKey::BUTTON_BACK, key == engine::ControllerKey::BUTTON_CONFIRM, e);
    };
    auto swallow = [&dialog](engine::Controller*, int, engine::Event* e) { dialog._key(false, false, e); };
    l.controller().onKeyUp = swallow;
    l.controller().onKeyRepeat = swallow;
    return true;
  });
}

void NewbieUIskip::onEnter() {
  CUIBaseLayer::onEnter();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // m_panel doubles as the mark that the dialog is built, so coming back on stage does not build
  // it twice.
  if (!m_panel) _build();
}

void NewbieUIskip::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void NewbieUIskip::_build() {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  engine::LayerColor* dim = engine::LayerColor::create(engine::Color4B(49, 49, 49, 160), visible.width, visible.height);
  if (!dim) return;
  addChild(dim, 1000);
  auto* panel = engine::ui::Scale9Sprite::create("giftpanel0.png", engine::Rect(20, 20, 20, 30));
  if (!panel) return;
  const float PW = kPanelWidth, PH = kPanelHeight;
  panel->setPreferredSize(engine::Size(PW, PH));
  panel->setPosition(Vec2(visible.width / 2, visible.height / 2));
  dim->addChild(panel);
  m_panel = panel;
  if (engine::Sprite* corner = engine::Sprite::create("cancelbutton.png")) {
    corner->setPosition(Vec2(PW - 20, PH - 20));
    corner->setVisible(false);  // hidden, yet a touch on it still closes
    panel->addChild(corner, 1, kButtonTag);
    m_corner = corner;
  }
  if (engine::Sprite* top = engine::Sprite::create("freamtop.png")) {
    const engine::Size s = top->getContentSize();
    top->setPosition(Vec2(PW / 2, PH - s.height / 2 + 5));
    // Stretches the strip to the panel's full width: a picture 205 wide gets a scale of 2. The
    // test avoids dividing by zero.
    if (s.width > 0.f) top->setScaleX(PW / s.width);
    top->setScaleY(0.7f);
    panel->addChild(top);
  }
  if (auto* inside = engine::ui::Scale9Sprite::create("insidepanel.png", engine::Rect(20, 20, 20, 20))) {
    inside->setPreferredSize(engine::Size(370, 130));
    inside->setPosition(Vec2(PW / 2, PH / 2 + 10));
    panel->addChild(inside);
  }
  if (engine::Sprite* question = engine::Sprite::create("skipnewbie.png")) {
    question->setPosition(Vec2(PW / 2, PH / 2 + 10));
    panel->addChild(question);
  }
  m_cancelButton = wordButton(panel, "payredbutton.png", "cancleword.png", Vec2(105, 35));
  m_confirmButton = wordButton(panel, "paygreebutton.png", "confirmword.png", Vec2(PW / 2 + 90, 35));
}

// Returns true wherever the touch lands, as the dialog claims touches beside its buttons too and
// needs their release for the corner.
bool NewbieUIskip::_touchBegan(engine::Touch* touch) {
  m_pressed = pressButton({m_cancelButton, m_confirmButton}, touch, kPressedScale);
  return true;
}

void NewbieUIskip::_touchMoved(engine::Touch* touch) {
  leaveButton(m_pressed, touch);
}

// The corner is tested on release alone, so a touch that began elsewhere and ends there also
// closes the dialog. A button needs both: it must have been pressed and the finger must still be
// on it.
void NewbieUIskip::_touchEnded(engine::Touch* touch) {
  engine::Node* pressed = m_pressed;
  m_pressed = nullptr;
  if (m_done) return;
  if (isTouchOn(m_corner, touch)) {
    onActionOver2();
  } else if (pressed && isTouchOn(pressed, touch)) {
    pressed->setScale(1.f);
    // Only the two buttons are offered to pressButton, so a pressed one that is not cancel is
    // confirm.
    pressed == m_cancelButton ? onActionOver2() : _confirm();
  }
}

void NewbieUIskip::_key(bool isBack, bool isConfirm, engine::Event* event) {
  // Has to be read before stopPropagation, which would make every event look handled already.
  // Stopping comes before the early return, so that events are kept from the screen below even
  // when the dialog itself ignores them.
  const bool handledBefore = event->isStopped();
  event->stopPropagation();
  if (handledBefore || m_done) return;
  if (isBack || isConfirm) CThreadAudio::playEffect("sound/touch.mp3");
  if (isBack) onActionOver2();
  if (isConfirm) _confirm();
}

// m_done is set before the callback runs, so input arriving meanwhile cannot confirm twice. The
// callback runs from a local copy and the dialog is held until the method returns. The parent is
// checked afterwards because the callback may already have removed the dialog.
void NewbieUIskip::_confirm() {
  m_done = true;
  engine::RefPtr<NewbieUIskip> keep(this);  // the callback may take the dialog off the stage
  const std::function<void()> confirm = m_confirm;
  engine::Analytics::instance().event("Skip", {{"point", "skip_newbie"}}, 1);
  if (confirm) confirm();
  if (getParent()) removeFromParentAndCleanup(true);
}

void NewbieUIskip::onActionOver2() {
  m_done = true;
  // Removal may drop the last other reference, so this one keeps the object alive until the method
  // returns.
  engine::RefPtr<NewbieUIskip> keep(this);
  removeFromParentAndCleanup(true);
}
