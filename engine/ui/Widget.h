#pragma once
// Base of the touchable widgets. A widget with touch enabled claims a touch
// that begins inside its content rectangle (and inside every clipping scroll
// view above it) while it and its ancestors are visible, swallows it, and
// reports BEGAN, MOVED, then ENDED when released inside or CANCELED otherwise.
// A scroll view above the widget hears the touch too: once the finger has
// travelled far enough to scroll, the scroll view takes the touch over and
// the widget gets CANCELED.

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

namespace ui {

class ScrollView;

class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

  static Widget* create();

  // Registers (or removes) the widget's own touch listener, with the node's scene-graph priority.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return m_touchListener != nullptr; }
  void setEnabled(bool enabled) { m_enabled = enabled; }
  bool isEnabled() const { return m_enabled; }
  // While held by a touch that started on it and is still inside.
  bool isHighlighted() const { return m_highlighted; }
  void addTouchEventListener(TouchCallback callback) { m_touchCallback = std::move(callback); }

  // A world point inside the content rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // The widget and every ancestor visible, and the point inside every clipping scroll view above.
  bool isTouchable(const Vec2& worldPoint) const;

  // The touch handlers, public so that another listener may feed them.
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

 protected:
  friend class engine::Creator;
  Widget() = default;
  ~Widget() override;
  void report(TouchEventType type);
  // The nearest scroll view above this widget, or null.
  ScrollView* scrollingAncestor() const;
  // A scroll view above took this touch over.
  void loseTouch();
  bool hasLostTouch() const { return m_touchLost; }

 private:
  friend class ScrollView;
  RefPtr<EventListenerTouchOneByOne> m_touchListener;
  TouchCallback m_touchCallback;
  bool m_enabled = true;
  bool m_highlighted = false;
  bool m_touchLost = false;
};

}  // namespace ui
}  // namespace engine
