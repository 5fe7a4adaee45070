/*
 * Shows two energy effects at one spot and opens a pause dialog on a touch or the release of
 * either of two keys. The listeners are made in the constructor but registered in onEnter and
 * removed in onExit, and the dialog's child name serves as the mark that it is open.
 */
#include "game/tools/background/CMainScene.h"

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCodes.h"
#include "game/app/SceneChange.h"
#include "game/battle/objects/Effect_Energy.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/dialogs/CGamepauseUI.h"

using namespace engine;

namespace {
// Negative fixed priorities are served before scene-graph listeners, so this layer hears a touch
// ahead of the dialog's widgets.
constexpr int kListenerPriority = -1;
}  // namespace

CMainScene::CMainScene()
    : m_touch(EventListenerTouchOneByOne::create()), m_keyboard(EventListenerKeyboard::create()) {
  // Swallowing here would keep touches from the open dialog.
  m_touch->setSwallowTouches(false);
  m_touch->onTouchBegan = [this](Touch*, Event*) {
    openPause();
    return true;
  };
  m_keyboard->onKeyReleased = [this](KeyCode key, Event*) {
    if (key == KeyCode::KEY_BACK || key == KeyCode::KEY_HOME) openPause();
  };
}

Scene* CMainScene::scene() { return screenScene(engine::create<CMainScene>()); }

void CMainScene::onEnter() {
  CUIBase::onEnter();
  EventDispatcher* events = getEventDispatcher();
  events->addEventListenerWithFixedPriority(m_touch.get(), kListenerPriority);
  events->addEventListenerWithFixedPriority(m_keyboard.get(), kListenerPriority);
  // A later entry registers the listeners again but must not add a second pair of effects.
  if (m_built) return;
  m_built = true;
  for (int i = 0; i < 2; ++i) {
    if (Effect_Energy* energy = Effect_Energy::create()) {
      energy->setPosition(Vec2(400, 240));
      addChild(energy);
    }
  }
}

// The listeners go with the stay on the stage, so a menu left behind hears nothing.
void CMainScene::onExit() {
  EventDispatcher* events = getEventDispatcher();
  events->removeEventListener(m_touch.get());
  events->removeEventListener(m_keyboard.get());
  CUIBase::onExit();
}

void CMainScene::_menuBattle() { replaceRunningScene(createBattleScene()); }

// No battle stands behind this dialog: its callbacks resume nothing and the menu stays.
void CMainScene::openPause() {
  // Touches still arrive here while the dialog is up; without this check each would stack another
  // one.
  if (getChildByName(kPauseName)) return;
  CGamepauseUI* dialog = CGamepauseUI::create([] {}, [] {});
  if (!dialog) return;
  dialog->setPosition(Vec2(0, 0));
  addChild(dialog, kPauseZOrder, kPauseName);
}
