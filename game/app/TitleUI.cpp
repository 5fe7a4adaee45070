/*
 * Shows the title, waits for one start input and then picks the next screen from the player's
 * progress. Touch, keyboard and controller listeners, attached only while the layer is on stage,
 * all lead to _start or _back. _start plays the fade and ends in a CallFunc that runs _startGame,
 * which checks the story, then the guided level-ups, then the tutorial status.
 */
#include "game/app/TitleUI.h"

#include <vector>

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/scene/Sprite.h"
#include "game/app/NewbieRouter.h"
#include "game/app/SceneChange.h"
#include "game/profile/User.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/dialogs/ExitUI.h"
#include "game/ui/screens/CLobby.h"
#include "game/ui/screens/ui_StageSelect.h"
#include "game/ui/tutorial/CNewbieStory.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -10000;
constexpr int kKeyboardPriority = -1;

// Fade-in/fade-out pairs quickening from 0.2 s to 0.02 s: 1.56 s in all.
Sequence* flicker() {
  std::vector<FiniteTimeAction*> steps;
  auto pair = [&](float d) {
    steps.push_back(FadeIn::create(d));
    steps.push_back(FadeOut::create(d));
  };
  // The pairs take 2 x 0.6 = 1.2 s and the nine short ones 9 x 0.04 = 0.36 s, so the flicker ends
  // before the routing at 2 s.
  for (float d : {0.2f, 0.16f, 0.12f, 0.08f, 0.04f}) pair(d);
  for (int i = 0; i < 9; ++i) pair(0.02f);
  return Sequence::create(steps);
}

}  // namespace

TitleUI::TitleUI() {
  // Returning true claims the touch; without it onTouchEnded would not be called.
  m_listeners.touch().onTouchBegan = [](Touch*, Event*) { return true; };
  m_listeners.touch().onTouchEnded = [this](Touch*, Event*) { _start(); };
  m_listeners.keyboard().onKeyPressed = [this](KeyCode key, Event* e) {
    if (key == KeyCode::KEY_BACK) {
      _back(e);
    } else {
      _start();
    }
  };
  m_listeners.controller().onKeyDown = [this](Controller*, int key, Event* e) {
    if (key == ControllerKey::BUTTON_BACK) {
      _back(e);
    } else {
      _start();
    }
  };
}

Scene* TitleUI::scene() { return screenScene(engine::create<TitleUI>()); }

void TitleUI::onEnter() {
  CUIBaseLayer::onEnter();
  CThreadAudio::playBackgroundMusic("sound/bossbackground0.ogg");
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // On a later entry the pictures are still children, so only the music and the listeners are
  // renewed.
  if (m_background) return;
  const Vec2 centre = CVisibleRect::center();
  m_background = Sprite::create("Logo/title.jpg");
  if (m_background) {
    m_background->setPosition(centre);
    addChild(m_background);
  }
  m_prompt = Sprite::create("Logo/start.png");
  if (m_prompt) {
    m_prompt->setPosition(centre - Vec2(0, 200));
    addChild(m_prompt);
    m_prompt->runAction(RepeatForever::create(Sequence::create({FadeOut::create(1.f), FadeIn::create(1.f)})));
  }
}

void TitleUI::onExit() {
  // Detached on exit because the handlers capture this; onEnter attaches them again.
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void TitleUI::_start() {
  // The flag is never reset, so further keys during the two-second fade cannot queue a second
  // routing.
  if (m_started) return;
  m_started = true;
  CThreadAudio::playEffect("sound/start.ogg");
  if (m_prompt) {
    // The endless blink has to stop first, or it and the flicker would both set the prompt's
    // opacity.
    m_prompt->stopAllActions();
    m_prompt->runAction(flicker());
  }
  auto route = CallFunc::create([this] { _startGame(); });
  if (m_background) {
    // The picture holds for 1 s and fades for 1 s, so the route runs 2 s after the start, like the
    // branch below.
    m_background->runAction(Sequence::create({DelayTime::create(1.f), FadeOut::create(1.f), route}));
  } else {  // no title picture: the routing still comes 2 s after the start
    runAction(Sequence::create({DelayTime::create(2.f), route}));
  }
}

void TitleUI::_back(Event* event) {
  // An event that another listener has already stopped opens no dialog.
  if (event->isStopped()) return;
  openExitUI(this);
}

void TitleUI::_startGame() {
  CUser* user = CUser::instance();
  // Runs before isLevelupAllEnd is asked below; keep this order.
  user->initLevelupAllEnd();
  if (!user->isNewbieStoryEnd()) {
    CThreadAudio::playBackgroundMusic("sound/bossbackground1.ogg");
    replaceRunningScene(CNewbieStory::scene());
    return;
  }
  if (!user->isLevelupAllEnd()) {
    replaceRunningScene(createBattleScene());
    return;
  }
  CThreadAudio::playBackgroundMusic("sound/bossbackground2.ogg");
  const int status = user->getUInewbieStatus();
  // Status 5 goes straight to the stage map without asking the router. For the other statuses from
  // 1 to 7 the router's answer is ignored; outside that range, such as 0 or 8, the lobby opens
  // when the router returns false.
  if (status == 5) {
    replaceRunningScene(ui_StageSelect::scene(0));
  } else if (status >= 1 && status <= 7) {
    newbieUI(false);
  } else if (!newbieUI(false)) {
    replaceRunningScene(CLobby::scene());
  }
}
