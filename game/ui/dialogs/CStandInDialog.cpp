/*
 * Shows one line of text on a dim panel and turns a key press into one of three stored actions.
 * setUp has to come before the first onEnter, which draws the line once; later entries only create
 * new listeners. _key and _button pick the action for their device and pass it to _choose, which
 * removes the dialog and then runs it.
 */
#include "game/ui/dialogs/CStandInDialog.h"

#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"

namespace {
// Before the battle's keys and the dialogs below it.
constexpr int kKeyPriority = -500;
}  // namespace

void CStandInDialog::setUp(std::string line, std::function<void()> confirm, std::function<void()> back,
                           std::function<void()> levelUp) {
  m_line = std::move(line);
  m_confirm = std::move(confirm);
  m_back = std::move(back);
  m_levelUp = std::move(levelUp);
}

void CStandInDialog::_build() {
  const engine::Rect visible = CVisibleRect::getVisibleRect();
  if (auto* dim = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), visible.size.width, visible.size.height)) {
    dim->setPosition(visible.origin);
    addChild(dim);
  }
  if (auto* panel = engine::LayerColor::create(engine::Color4B(20, 30, 60, 220), 560.f, 120.f)) {
    // Half of the 560 by 120 panel is taken from the centre, because the layer is placed by its
    // lower left corner.
    panel->setPosition(CVisibleRect::center() - engine::Vec2(280.f, 60.f));
    addChild(panel, 1);
  }
  if (CUILabel* label = CUILabel::create(m_line, 20, engine::Size(520.f, 100.f), engine::TextHAlignment::CENTER,
                                         engine::TextVAlignment::CENTER)) {
    label->setPosition(CVisibleRect::center());
    addChild(label, 2);
  }
}

void CStandInDialog::onEnter() {
  CUIBaseLayer::onEnter();
  if (!m_built) {
    m_built = true;
    _build();
  }
  m_keys = engine::EventListenerKeyboard::create();
  m_keys->onKeyPressed = [this](engine::KeyCode key, engine::Event* event) { _key(key, event); };
  m_buttons = engine::EventListenerController::create();
  m_buttons->onKeyDown = [this](engine::Controller*, int key, engine::Event* event) { _button(key, event); };
  getEventDispatcher()->addEventListenerWithFixedPriority(m_keys.get(), kKeyPriority);
  getEventDispatcher()->addEventListenerWithFixedPriority(m_buttons.get(), kKeyPriority);
}

void CStandInDialog::onExit() {
  // The listeners have fixed priorities and are not tied to the node, so they are removed by hand.
  // Leaving them would let a key call into a dialog no longer shown.
  if (m_keys) getEventDispatcher()->removeEventListener(m_keys.get());
  if (m_buttons) getEventDispatcher()->removeEventListener(m_buttons.get());
  m_keys = nullptr;
  m_buttons = nullptr;
  CUIBaseLayer::onExit();
}

void CStandInDialog::_key(engine::KeyCode key, engine::Event* event) {
  if (event->isStopped()) return;
  const std::function<void()>* action = nullptr;
  if (key == engine::KeyCode::KEY_KP_ENTER) action = &m_confirm;
  if (key == engine::KeyCode::KEY_BACK) action = &m_back;
  if (key == engine::KeyCode::KEY_L) action = &m_levelUp;
  // A key without an action returns before stopPropagation, so the event stays open to listeners
  // that run after this one.
  if (!action || !*action) return;
  event->stopPropagation();
  _choose(*action);
}

void CStandInDialog::_button(int key, engine::Event* event) {
  if (event->isStopped()) return;
  const std::function<void()>* action = nullptr;
  if (key == engine::ControllerKey::BUTTON_CONFIRM) action = &m_confirm;
  if (key == engine::ControllerKey::BUTTON_BACK) action = &m_back;
  if (!action || !*action) return;
  event->stopPropagation();
  _choose(*action);
}

void CStandInDialog::_choose(const std::function<void()>& action) {
  // The action may replace the scene: the dialog and its action stay alive until it returns.
  engine::RefPtr<CStandInDialog> keep(this);
  // The argument refers to one of the dialog's own members, so a copy is run.
  const std::function<void()> run = action;
  // Removal comes first: an action that opens another dialog or scene finds this one already gone.
  if (getParent()) removeFromParentAndCleanup(true);
  if (run) run();
}
