#pragma once
// A window onto an inner container larger than itself, dragged by touch
// horizontally, vertically or both. Children added to the scroll view go into
// the inner container, whose lower-left corner moves between (width - inner
// width, height - inner height) and (0, 0); it starts at the top left. The
// scroll view clips what lies outside its content rectangle and takes the
// touches that begin inside it, also those that begin on a touchable widget
// inside it once they move further than a few points (the widget then gets
// CANCELED). With bounce, a drag may pull past the edges and the container
// springs back on release; without, it stops at the edges.

#include "engine/ui/Layout.h"

namespace engine {
class ClippingNode;
class DrawNode;
}

namespace engine::ui {

class ScrollView : public Layout {
 public:
  enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

  static ScrollView* create();
  bool init() override;

  void setDirection(Direction direction) { m_direction = direction; }
  Direction getDirection() const { return m_direction; }
  void setBounceEnabled(bool enabled) { m_bounce = enabled; }
  bool isBounceEnabled() const { return m_bounce; }
  void setClippingEnabled(bool enabled);
  bool isClippingEnabled() const { return m_clipping; }

  Layout* getInnerContainer() const { return m_inner; }
  // Never smaller than the scroll view itself.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  void setContentSize(const Size& size) override;

  // (The shorter forms of addChild end in these two.)
  using Layout::addChild;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;

  // Moves the container at once: 0 shows the left (top) edge, 100 the right (bottom) edge.
  void jumpToPercentHorizontal(float percent);
  void jumpToPercentVertical(float percent);
  void jumpToPercentBothDirection(const Vec2& percent);

  // True when a clipping scroll view above the node hides the world point.
  static bool clipsOut(const Node* node, const Vec2& worldPoint);

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

  void onEnter() override;
  void onExit() override;
  // Advances a running glide of the container.
  void update(float dt) override;

 protected:
  friend class engine::Creator;
  ScrollView() = default;

  // The container's lower-left corner, limited to the scrolling range.
  Vec2 clamp(const Vec2& position) const;
  void setInnerPosition(const Vec2& position);
  // Glides the container there over the time (ease out); scrollFinished() follows.
  void glideTo(const Vec2& position, float seconds);
  bool isGliding() const { return m_gliding; }
  virtual void scrollFinished() {}
  // A drag has ended; the default springs back inside the range.
  virtual void dragEnded();

 private:
  friend class Widget;
  // A touch on a widget inside: watched, and taken over once it drags.
  void interceptTouch(TouchEventType type, Widget* sender, Touch* touch);
  void touchPressed(Touch* touch);
  void touchDragged(Touch* touch);
  void touchReleased();

  Direction m_direction = Direction::HORIZONTAL;
  bool m_bounce = false;
  bool m_clipping = true;
  ClippingNode* m_clipper = nullptr;
  DrawNode* m_stencil = nullptr;
  Layout* m_inner = nullptr;
  bool m_pressed = false;
  bool m_dragging = false;
  Vec2 m_pressPoint;  // world
  bool m_gliding = false;
  Vec2 m_glideFrom, m_glideTo;
  float m_glideTime = 0.f, m_glideDuration = 0.f;
};

}  // namespace engine::ui
