/*
 * Turns the events of a widget's own touch listener into callback reports. Each handler first
 * tells the nearest scroll view above, which may answer a move by calling loseTouch; from then on
 * the widget reports nothing more for that touch but keeps forwarding it, so the scroll view can
 * go on dragging. The lost flag is reset when the next touch begins.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

Widget* Widget::create() {
  return engine::create<Widget>();
}

Widget::~Widget() {
  // The listener's functions hold a bare pointer to this widget, so it must not stay registered
  // after the widget is gone.
  if (m_touchListener) getEventDispatcher()->removeEventListener(m_touchListener.get());
}

void Widget::setTouchEnabled(bool enabled) {
  // Also keeps a second listener from being registered, and the removal below from running without
  // one.
  if (enabled == isTouchEnabled()) return;
  if (!enabled) {
    getEventDispatcher()->removeEventListener(m_touchListener.get());
    m_touchListener.reset();
    return;
  }
  m_touchListener = EventListenerTouchOneByOne::create();
  m_touchListener->setSwallowTouches(true);
  m_touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
  m_touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
  m_touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
  m_touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener.get(), this);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  Vec2 p = convertToNodeSpace(worldPoint);
  return Rect(0.f, 0.f, getContentSize().width, getContentSize().height).containsPoint(p);
}

bool Widget::isTouchable(const Vec2& worldPoint) const {
  for (const Node* n = this; n; n = n->getParent())
    if (!n->isVisible()) return false;
  // Clipping is checked separately because a widget scrolled out of view still contains the point
  // in its own rectangle.
  return !ScrollView::clipsOut(this, worldPoint) && hitTest(worldPoint);
}

ScrollView* Widget::scrollingAncestor() const {
  for (Node* n = getParent(); n; n = n->getParent())
    if (auto* s = dynamic_cast<ScrollView*>(n)) return s;
  return nullptr;
}

void Widget::report(TouchEventType type) {
  if (!m_touchCallback) return;
  RefPtr<Widget> keep(this);  // the callback may remove the widget
  m_touchCallback(this, type);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  if (!m_enabled || !isRunning() || !isTouchable(touch->getLocation())) return false;
  m_highlighted = true;
  m_touchLost = false;
  if (ScrollView* s = scrollingAncestor()) s->interceptTouch(TouchEventType::BEGAN, this, touch);
  report(TouchEventType::BEGAN);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  if (ScrollView* s = scrollingAncestor()) s->interceptTouch(TouchEventType::MOVED, this, touch);
  // Checked after the scroll view has heard the move, since that call may just have taken the
  // touch and reported CANCELED.
  if (m_touchLost) return;
  m_highlighted = hitTest(touch->getLocation());
  report(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  // Forwarded even when the touch is lost: the scroll view needs the release to end its drag and
  // spring back.
  if (ScrollView* s = scrollingAncestor()) s->interceptTouch(TouchEventType::ENDED, this, touch);
  if (m_touchLost) return;
  m_highlighted = false;
  report(hitTest(touch->getLocation()) ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  if (ScrollView* s = scrollingAncestor()) s->interceptTouch(TouchEventType::CANCELED, this, touch);
  if (m_touchLost) return;
  m_highlighted = false;
  report(TouchEventType::CANCELED);
}

void Widget::loseTouch() {
  // Keeps CANCELED to a single report per touch.
  if (m_touchLost) return;
  m_touchLost = true;
  m_highlighted = false;
  report(TouchEventType::CANCELED);
}

}  // namespace engine::ui
