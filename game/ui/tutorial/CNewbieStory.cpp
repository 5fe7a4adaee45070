/*
 * Builds the story scene and leads it to a single ending. The listeners made with the scene are
 * attached on entering and detached on leaving, and turn touches and keys into _clear, _key and
 * _fastForward. A touch, the back key and the end timer all arrive at _clear, where m_cleared lets
 * only the first one choose the next screen. Fast-forwarding changes the scheduler's time scale,
 * so the crawl and the end timer speed up together: 77 s of story take about 19 s at four times
 * the speed.
 */
#include "game/ui/tutorial/CNewbieStory.h"

#include "engine/actions/Actions.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/Event.h"
#include "engine/input/KeyCodes.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "game/app/NewbieRouter.h"
#include "game/app/SceneChange.h"
#include "game/data/PlotTable.h"
#include "game/profile/User.h"
#include "game/ui/common/CVisibleRect.h"
#include "game/ui/common/ScreenScene.h"
#include "game/ui/screens/CLobby.h"

using engine::Vec2;

namespace {

constexpr int kTouchPriority = -10000;
constexpr int kKeyboardPriority = -1;
constexpr float kWindowScaleY = 0.75f;
constexpr float kTextMargin = 20.f;

void setTimeScale(float scale) { engine::Director::instance()->getScheduler()->setTimeScale(scale); }

}  // namespace

engine::Scene* CNewbieStory::scene() {
  // The callbacks hold the layer by reference, so they are only valid while it lives; onExit
  // detaches the listeners that carry them.
  return screenScene(engine::createWith<CNewbieStory>([](CNewbieStory& story) {
    if (!story.init()) return false;
    story.m_listeners.touch().onTouchBegan = [&story](engine::Touch*, engine::Event*) {
      story._clear();
      return true;
    };
    story.m_listeners.keyboard().onKeyPressed = [&story](engine::KeyCode key, engine::Event* e) {
      story._key(key == engine::KeyCode::KEY_BACK, key == engine::KeyCode::KEY_KP_ENTER, true, e);
    };
    // A release never counts as back, so one stroke of that key asks to skip once. Only the fast
    // key needs its release, to return to normal speed.
    story.m_listeners.keyboard().onKeyReleased = [&story](engine::KeyCode key, engine::Event* e) {
      story._key(false, key == engine::KeyCode::KEY_KP_ENTER, false, e);
    };
    story.m_listeners.controller().onKeyDown = [&story](engine::Controller*, int key, engine::Event* e) {
      story._key(key == engine::ControllerKey::BUTTON_BACK, key == engine::ControllerKey::BUTTON_CONFIRM, true, e);
    };
    story.m_listeners.controller().onKeyUp = [&story](engine::Controller*, int key, engine::Event* e) {
      story._key(false, key == engine::ControllerKey::BUTTON_CONFIRM, false, e);
    };
    return true;
  }));
}

void CNewbieStory::onEnter() {
  CUIBaseLayer::onEnter();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  // The children are made on the first entry only; entering again must not add a second set or
  // start a second end timer.
  if (getChildrenCount() == 0) _build();
}

// The time scale outlives this layer, so it is reset here as well: the story may be left with the
// fast key still held.
void CNewbieStory::onExit() {
  m_listeners.detach();
  setTimeScale(1.f);
  CUIBaseLayer::onExit();
}

void CNewbieStory::_build() {
  const engine::Size visible = CVisibleRect::getVisibleRect().size;
  const Vec2 centre = CVisibleRect::center();
  if (engine::Sprite* back = engine::Sprite::create("backworld.jpg")) {
    back->setPosition(centre);
    addChild(back, 0);
  }
  if (engine::Sprite* guide = engine::Sprite::create("tvlead2.png")) {
    guide->setPosition(Vec2(visible.width / 2, guide->getContentSize().height / 2));
    addChild(guide, 10);
  }
  engine::Sprite* stencil = engine::Sprite::create("giftpanel.png");
  engine::ClippingNode* window = engine::ClippingNode::create(stencil);
  engine::Sprite* text = engine::Sprite::create("plotword.png");
  if (window) {
    if (stencil) {
      stencil->setScaleY(kWindowScaleY);
      const engine::Size s = stencil->getContentSize();
      // The content size does not include the sprite's scale, so the height is scaled by hand: 400
      // becomes 300.
      window->setContentSize(engine::Size(s.width, s.height * kWindowScaleY));
    }
    window->setAlphaThreshold(0.f);
    window->setPosition(centre);
    addChild(window, 1);
  }
  if (text) {
    // The text starts with its top edge at the window's origin and rises by its height less the
    // margin. At a height of 600 its centre goes from -300 to 280, which leaves the bottom edge 20
    // below the origin.
    text->setPosition(Vec2(0, -text->getContentSize().height / 2));
    text->runAction(engine::MoveBy::create(kCrawlSeconds, Vec2(0, text->getContentSize().height - kTextMargin)));
    if (window) window->addChild(text, 1);
  }
  // The end is timed on the layer, so that the story ends even without its text.
  runAction(engine::Sequence::create(
      {engine::DelayTime::create(kCrawlSeconds + kEndPause), engine::CallFunc::create([this] { _skip(); })}));
}

void CNewbieStory::_key(bool isBack, bool isFast, bool pressed, engine::Event* event) {
  if (event->isStopped()) return;
  if (isBack) _skip();
  if (isFast) _fastForward(pressed);
}

void CNewbieStory::_fastForward(bool on) {
  // Once the story has ended, a key still held must not speed up the screen that follows.
  if (m_cleared) return;
  m_speedRedouble = on ? CTPlotManager::instance()->m_speed_redouble : 1.f;
  setTimeScale(on ? kFastTimeScale : 1.f);
}

// The flag is set before anything else, so a later touch, key or timer finds the work done. The
// profile is saved before the scene changes, and newbieUI is asked only when the level-ups are
// finished; the lobby opens if it returns false.
void CNewbieStory::_clear() {
  if (m_cleared) return;
  m_cleared = true;
  setTimeScale(1.f);
  CUser* user = CUser::instance();
  user->m_newbieStoryEnd = true;
  user->saveUserInfoToLocalFile();
  if (!user->isLevelupAllEnd()) {
    replaceRunningScene(createBattleScene());
  } else if (!newbieUI(true)) {
    replaceRunningScene(CLobby::scene());
  }
}

void CNewbieStory::_skip() {
  // Read before _clear sets the flag, so the event is sent at most once, and not at all if a touch
  // has already ended the story.
  const bool first = !m_cleared;
  _clear();
  if (first) engine::Analytics::instance().event("Skip", {{"point", "skip_story"}}, 1);
}
