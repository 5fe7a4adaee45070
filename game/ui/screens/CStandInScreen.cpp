/*
 * Shows a caption and a key hint on a panel and reduces touch, keyboard and controller input to
 * two actions, starting a battle or asking to leave. The constructor only stores the callbacks;
 * they are attached on each enter and detached on each exit, while the panel is built on the first
 * enter alone. Once a battle scene has been accepted, m_leaving blocks both actions.
 */
#include "game/ui/screens/CStandInScreen.h"

#include <cstdio>
#include <utility>

#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/ui/Scale9Sprite.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/ui/common/CUILabel.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/dialogs/ExitUI.h"

namespace {
constexpr int kTouchPriority = -200;
constexpr int kKeyboardPriority = -1;
}  // namespace

CStandInScreen::CStandInScreen(std::string caption) : m_caption(std::move(caption)) {
  // Claims a touch anywhere on the screen, so that its end arrives and starts the battle when the
  // finger lifts.
  m_listeners.touch().onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  m_listeners.touch().onTouchEnded = [this](engine::Touch*, engine::Event*) { _startBattle(); };
  m_listeners.keyboard().onKeyPressed = [this](engine::KeyCode key, engine::Event* e) {
    if (key == engine::KeyCode::KEY_BACK) _back(e);
    // The stopped event is checked here because _startBattle does not receive it; _back makes that
    // check itself.
    if (key == engine::KeyCode::KEY_KP_ENTER && !e->isStopped()) _startBattle();
  };
  m_listeners.controller().onKeyDown = [this](engine::Controller*, int key, engine::Event* e) {
    if (key == engine::ControllerKey::BUTTON_BACK) _back(e);
    if (key == engine::ControllerKey::BUTTON_CONFIRM && !e->isStopped()) _startBattle();
  };
}

void CStandInScreen::onEnter() {
  CUIBaseLayer::onEnter();
  // Must come before the m_built test: onExit detaches the listeners, so a second enter has to
  // attach them again although the panel already exists.
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  if (m_built) return;
  m_built = true;
  const engine::Vec2 centre = CVisibleRect::center();
  if (auto* panel = engine::ui::Scale9Sprite::create("giftpanel0.png", engine::Rect(20, 20, 20, 30))) {
    panel->setPreferredSize(engine::Size(520, 260));
    panel->setPosition(centre);
    addChild(panel);
  }
  if (CUILabel* title = CUILabel::create(m_caption, 40)) {
    title->setPosition(centre + engine::Vec2(0, 60));
    addChild(title, 1);
  }
  // The stage ID counts from 0, so ID 0 is shown as stage 1.
  char hint[160];
  std::snprintf(hint, sizeof hint, "Enter, confirm or a touch: the battle of stage %d\nBack: leave the game",
                CUser::instance()->getselectStageID() + 1);
  if (CUILabel* text = CUILabel::create(hint, 20)) {
    text->setPosition(centre - engine::Vec2(0, 30));
    addChild(text, 1);
  }
}

void CStandInScreen::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void CStandInScreen::_startBattle() {
  if (m_leaving) return;
  // A refused replacement leaves m_leaving false, so the player can try again.
  m_leaving = replaceRunningScene(createBattleScene());
}

void CStandInScreen::_back(engine::Event* event) {
  if (event->isStopped() || m_leaving) return;
  // m_leaving is not set, as this screen stays in place beneath the question.
  openExitUI(this);
}
