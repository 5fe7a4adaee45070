/*
 * Shows help pictures one at a time over a dimmed screen. Touches on the arrows and the left and
 * right keys both end in previousPage or nextPage, which move m_page, let _showPage make that one
 * picture visible, and hide the arrow that leads nowhere. The pictures are built on the first
 * entry and kept, while the listeners are attached and detached with each entry and exit.
 */
#include "game/ui/dialogs/TeachingUI.h"

#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Director.h"
#include "engine/input/Event.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "game/services/CThreadAudio.h"
#include "game/ui/common/CVisibleRect.h"

using namespace engine;
namespace ck = engine::ControllerKey;

namespace {

constexpr int kTouchPriority = -30000;
constexpr int kKeyboardPriority = -1000;

// The arrow grows to 1.2 and back, each way in the given seconds.
void bounce(Sprite* arrow, float seconds) {
  if (!arrow) return;
  // A quick second turn would otherwise start while the arrow is still partly grown, so the old
  // action is stopped and the scale reset first.
  arrow->stopAllActions();
  arrow->setScale(1.f);
  arrow->runAction(Sequence::create({ScaleTo::create(seconds, 1.2f), ScaleTo::create(seconds, 1.f)}));
}

// The visibility test keeps a hidden arrow from turning pages. The return button is tested with
// isTouchOn alone because it is never drawn.
bool visibleAndTouched(const Sprite* sprite, const Touch* touch) {
  return sprite && sprite->isVisible() && isTouchOn(sprite, touch);
}

}  // namespace

TeachingUI* TeachingUI::create() {
  return engine::createWith<TeachingUI>([](TeachingUI& ui) {
    if (!ui.init()) return false;
    ui.m_listeners.touch().onTouchBegan = [&ui](Touch* t, Event*) { return ui._touchBegan(t); };
    ui.m_listeners.touch().onTouchEnded = [&ui](Touch* t, Event*) { ui._touchEnded(t); };
    // Keyboard keys are translated to controller codes first, so that _key needs to know only one
    // set.
    ui.m_listeners.keyboard().onKeyPressed = [&ui](KeyCode key, Event* e) { ui._key(controllerKeyOf(key), e); };
    ui.m_listeners.controller().onKeyDown = [&ui](Controller*, int key, Event* e) { ui._key(key, e); };
    return true;
  });
}

void TeachingUI::onEnter() {
  CUIBaseLayer::onEnter();
  m_listeners.attach(this, kTouchPriority, kKeyboardPriority);
  if (!m_built) _build();
}

void TeachingUI::onExit() {
  m_listeners.detach();
  CUIBaseLayer::onExit();
}

void TeachingUI::_build() {
  m_built = true;
  const Size visible = Director::instance()->getVisibleSize();
  const float w = visible.width, h = visible.height;
  if (LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 180), w, h)) addChild(dim, 1);
  if (Sprite* guide = Sprite::create("tvlead.png")) {
    const Size s = guide->getContentSize();
    guide->setPosition(Vec2(w - s.width / 2, s.height / 2));
    addChild(guide, 1001);
  }
  m_return = Sprite::create("return.png");
  if (m_return) {
    const Size s = m_return->getContentSize();
    m_return->setPosition(Vec2(s.width / 2 + 3, h - s.height / 2 - 3));
    m_return->setVisible(false);  // not drawn, yet a release on it closes the pages
    addChild(m_return, 2, "return");
    CUIBase::flickerEffect(m_return, Color3B(200, 200, 200), Color3B(255, 255, 255), 0.f, 1.f);
  }
  m_left = Sprite::create("rightselect1.png");
  if (m_left) {
    m_left->setPosition(Vec2(20, h / 2));
    // The first page has nothing before it, so the left arrow starts hidden.
    m_left->setVisible(false);
    addChild(m_left, 2);
  }
  m_right = Sprite::create("rightselect1.png");
  if (m_right) {
    // Both arrows use one picture; the half turn makes this one point the other way.
    m_right->setRotation(180.f);
    m_right->setPosition(Vec2(w - 20, h / 2));
    addChild(m_right, 2);
  }
  for (int n = 1; n <= kPageCount; ++n) {
    char file[32];
    std::snprintf(file, sizeof file, "newbie/2/%d.png", n);
    Sprite* page = Sprite::create(file);
    // A picture that cannot be loaded is skipped, so m_pages may hold fewer than kPageCount, and
    // m_page counts the loaded pictures, not the file numbers.
    if (!page) continue;
    page->setPosition(CVisibleRect::center());
    page->setVisible(false);
    addChild(page, 2);
    m_pages.push_back(page);
  }
  m_page = 0;
  _showPage();
}

void TeachingUI::_showPage() {
  for (size_t i = 0; i < m_pages.size(); ++i) m_pages[i]->setVisible(static_cast<int>(i) == m_page);
}

// Going from page 1 to page 0 hides the left arrow and brings back the right one if the last page
// had hidden it. On page 0 nothing turns and only the bounce runs.
void TeachingUI::previousPage() {
  if (m_page > 0) {
    --m_page;
    _showPage();
    if (m_page == 0 && m_left) m_left->setVisible(false);
    if (m_right && !m_right->isVisible()) m_right->setVisible(true);
  }
  bounce(m_left, 0.2f);
}

void TeachingUI::nextPage() {
  // The size is made an int before 1 is taken off: with no pages loaded this gives -1, and the
  // test below fails as it should. Unsigned arithmetic would wrap to a huge number.
  const int last = static_cast<int>(m_pages.size()) - 1;
  if (m_page < last) {
    ++m_page;
    _showPage();
    if (m_page == last && m_right) m_right->setVisible(false);
    if (m_left && !m_left->isVisible()) m_left->setVisible(true);
  }
  bounce(m_right, 0.1f);
}

// Pages turn when the touch begins, not when it ends. Returning true claims every touch, which is
// also what brings its end to _touchEnded.
bool TeachingUI::_touchBegan(Touch* touch) {
  if (visibleAndTouched(m_left, touch)) previousPage();
  if (visibleAndTouched(m_right, touch)) nextPage();
  return true;
}

// Only the place of the release counts; the touch may have begun anywhere.
void TeachingUI::_touchEnded(Touch* touch) {
  if (isTouchOn(m_return, touch)) _close();
}

void TeachingUI::_key(int key, Event* event) {
  // This must be read before the event is stopped below, or every key would look as if it had been
  // handled already.
  const bool handledBefore = event->isStopped();
  event->stopPropagation();
  if (handledBefore) return;
  if (key == ck::BUTTON_DPAD_LEFT) {
    CThreadAudio::playEffect("sound/touch.mp3");
    if (m_left && m_left->isVisible()) previousPage();
  } else if (key == ck::BUTTON_DPAD_RIGHT) {
    // The sound is played even on the last page, where the hidden arrow prevents the turn.
    CThreadAudio::playEffect("sound/touch.mp3");
    if (m_right && m_right->isVisible()) nextPage();
  } else if (key == ck::BUTTON_BACK) {
    CThreadAudio::playEffect("sound/touch.mp3");
    _close();
  }
}

void TeachingUI::_close() {
  RefPtr<TeachingUI> keep(this);  // the handler that called us runs on after the removal
  removeFromParentAndCleanup(true);
}
