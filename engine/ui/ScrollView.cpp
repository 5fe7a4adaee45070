/*
 * Scrolls by moving an inner layout inside a clipping node, with each move going through
 * setInnerPosition. Touches arrive two ways, through the view's own onTouch handlers and from
 * widgets inside through interceptTouch. Both feed touchPressed, touchDragged and touchReleased,
 * which share the press and drag flags. A release after a drag calls dragEnded, which may start a
 * glide that update then advances; a new press or a jump stops it.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"

namespace engine::ui {
namespace {
// How far a finger travels on a widget before the scroll view takes the touch.
constexpr float kDragThreshold = 8.f;
constexpr float kSpringBackSeconds = 0.3f;
// Past an edge a bouncing drag moves the container this much of the finger's way.
constexpr float kOverPull = 0.5f;
}  // namespace

ScrollView* ScrollView::create() {
  return engine::create<ScrollView>();
}

bool ScrollView::init() {
  if (!Layout::init()) return false;
  m_clipper = ClippingNode::create();
  m_stencil = DrawNode::create();
  m_clipper->setStencil(m_stencil);
  // The qualified call goes past this class's own addChild, which would pass the clipper to
  // m_inner while that is still null.
  Node::addChild(m_clipper, 0, INVALID_TAG);
  m_inner = Layout::create();
  m_clipper->addChild(m_inner);
  setTouchEnabled(true);
  return true;
}

void ScrollView::setClippingEnabled(bool enabled) {
  // The flag also counts for touches: clipsOut ignores a view whose clipping is off.
  m_clipping = enabled;
  m_clipper->setStencil(enabled ? m_stencil : nullptr);
}

void ScrollView::setContentSize(const Size& size) {
  Layout::setContentSize(size);
  if (!m_inner) return;  // still being built
  m_stencil->clear();
  m_stencil->drawSolidRect(Vec2(), Vec2(size.width, size.height), Color4F(1.f, 1.f, 1.f, 1.f));
  // Handing back the old inner size grows the container where the view has outgrown it but never
  // shrinks it. It also returns to the top left, so a resize loses the scroll position.
  setInnerContainerSize(m_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& own = getContentSize();
  // The maximum on each axis keeps view minus container at zero or below, as clamp needs. A view
  // 300 high with a container of 1000 starts at y = 300 - 1000 = -700, the two top edges level.
  m_inner->setContentSize(Size(std::max(size.width, own.width), std::max(size.height, own.height)));
  setInnerPosition(Vec2(0.f, own.height - m_inner->getContentSize().height));
}

const Size& ScrollView::getInnerContainerSize() const { return m_inner->getContentSize(); }

void ScrollView::addChild(Node* child, int z, int tag) { m_inner->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { m_inner->addChild(child, z, name); }

bool ScrollView::clipsOut(const Node* node, const Vec2& worldPoint) {
  // Starts at the parent, so a scroll view is not tested against its own rectangle, and climbs to
  // the root because an outer view can hide the point too.
  for (const Node* n = node->getParent(); n; n = n->getParent())
    if (auto* s = dynamic_cast<const ScrollView*>(n); s && s->isClippingEnabled() && !s->hitTest(worldPoint))
      return true;
  return false;
}

Vec2 ScrollView::clamp(const Vec2& p) const {
  const Size& own = getContentSize();
  const Size& inner = m_inner->getContentSize();
  // std::clamp needs a lower bound no greater than the upper one, which holds while the size is
  // set through setInnerContainerSize.
  return {std::clamp(p.x, own.width - inner.width, 0.f), std::clamp(p.y, own.height - inner.height, 0.f)};
}

void ScrollView::setInnerPosition(const Vec2& p) { m_inner->setPosition(p); }

void ScrollView::jumpToPercentHorizontal(float percent) {
  float range = m_inner->getContentSize().width - getContentSize().width;
  m_gliding = false;
  setInnerPosition(Vec2(-range * std::clamp(percent, 0.f, 100.f) / 100.f, m_inner->getPositionY()));
}

void ScrollView::jumpToPercentVertical(float percent) {
  float range = m_inner->getContentSize().height - getContentSize().height;
  m_gliding = false;
  // The percentage counts from the top while y counts from the bottom, hence the inversion. With a
  // range of 700, 0 gives -700, 25 gives -525 and 100 gives 0.
  setInnerPosition(Vec2(m_inner->getPositionX(), -range * (1.f - std::clamp(percent, 0.f, 100.f) / 100.f)));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
  jumpToPercentHorizontal(percent.x);
  jumpToPercentVertical(percent.y);
}

void ScrollView::glideTo(const Vec2& position, float seconds) {
  m_glideFrom = m_inner->getPosition();
  m_glideTo = position;
  m_glideTime = 0.f;
  m_glideDuration = seconds;
  m_gliding = true;
}

void ScrollView::onEnter() {
  Layout::onEnter();
  scheduleUpdate();
}

void ScrollView::onExit() {
  unscheduleUpdate();
  Layout::onExit();
}

void ScrollView::update(float dt) {
  if (!m_gliding) return;
  m_glideTime += dt;
  // A zero duration gives t = 1, so the glide arrives on its first update. Halfway in time, the
  // eased value is 1 - 0.5 * 0.5 = 0.75.
  float t = m_glideDuration > 0.f ? std::min(1.f, m_glideTime / m_glideDuration) : 1.f;
  float eased = 1.f - (1.f - t) * (1.f - t);
  setInnerPosition(m_glideFrom + (m_glideTo - m_glideFrom) * eased);
  if (t >= 1.f) {
    // Cleared before the call, so that an override of scrollFinished can start another glide.
    m_gliding = false;
    scrollFinished();
  }
}

void ScrollView::touchPressed(Touch* touch) {
  m_pressed = true;
  m_dragging = false;
  m_gliding = false;
  m_pressPoint = touch->getLocation();
}

void ScrollView::touchDragged(Touch* touch) {
  if (!m_pressed || m_direction == Direction::NONE) return;
  // Both points are converted, so the container keeps pace with the finger when the view is
  // scaled.
  Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
  if (m_direction == Direction::HORIZONTAL) delta.y = 0.f;
  if (m_direction == Direction::VERTICAL) delta.x = 0.f;
  Vec2 next = m_inner->getPosition() + delta;
  Vec2 inside = clamp(next);
  if (!m_bounce) {
    next = inside;
  } else {
    // Beyond an edge the container follows the finger only part of the way.
    if (next.x != inside.x) next.x = m_inner->getPositionX() + delta.x * kOverPull;
    // The whole move is halved once it would end outside: from y = -2, a move of 10 aims at 8, is
    // limited to 0, and so ends at -2 + 5 = 3.
    if (next.y != inside.y) next.y = m_inner->getPositionY() + delta.y * kOverPull;
  }
  setInnerPosition(next);
}

void ScrollView::touchReleased() {
  bool dragged = m_dragging;
  m_pressed = m_dragging = false;
  if (dragged) dragEnded();
}

void ScrollView::dragEnded() {
  Vec2 inside = clamp(m_inner->getPosition());
  if (inside != m_inner->getPosition()) glideTo(inside, kSpringBackSeconds);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  touchPressed(touch);
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Widget::onTouchMoved(touch, event);
  // A touch on the view itself drags from its first move; the threshold is for touches that began
  // on a widget inside.
  m_dragging = true;
  touchDragged(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  Widget::onTouchEnded(touch, event);
  touchReleased();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  Widget::onTouchCancelled(touch, event);
  touchReleased();
}

void ScrollView::interceptTouch(TouchEventType type, Widget* sender, Touch* touch) {
  if (!isTouchEnabled()) return;  // a scroll view without touch is moved by its owner only
  switch (type) {
    case TouchEventType::BEGAN:
      touchPressed(touch);
      break;
    case TouchEventType::MOVED:
      // The distance is measured from the press, not from the last move, so slow drags add up.
      // m_dragging then stays set until release, so the widget loses the touch once.
      if (!m_dragging && touch->getLocation().distance(m_pressPoint) > kDragThreshold) {
        m_dragging = true;
        sender->loseTouch();
      }
      if (m_dragging) touchDragged(touch);
      break;
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
      touchReleased();
      break;
  }
}

}  // namespace engine::ui
