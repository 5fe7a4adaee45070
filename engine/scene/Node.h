#pragma once
// The scene-graph node: transform state, children in z order, lifecycle hooks,
// its own scheduling and actions, and the drawing walk.
//
// Children are kept sorted by local z order, equal z in insertion order;
// children with negative z are drawn before their parent. A node added to a
// running parent is entered at once; a removed node is exited with its subtree.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Transform.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
struct QuadCommand;

// Flags handed down the drawing walk.
enum NodeVisitFlags : uint32_t {
  FLAGS_TRANSFORM_DIRTY = 1u << 0,
  FLAGS_CONTENT_SIZE_DIRTY = 1u << 1,
};

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;
  // Repeat count of a timer that never stops.
  static constexpr unsigned REPEAT_FOREVER = 0xFFFFFFFEu;

  static Node* create();
  virtual bool init();

  // --- children ---
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeFromParent();
  // Virtual so that objects can take over their own removal.
  virtual void removeFromParentAndCleanup(bool cleanup);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  const std::vector<Node*>& getChildren() const { return m_children; }
  size_t getChildrenCount() const { return m_children.size(); }
  Node* getParent() const { return m_parent; }
  // The scene this node is in, or null.
  Scene* getScene() const;
  virtual void reorderChild(Node* child, int localZOrder);
  // Sorts children by local z, then insertion order (done lazily before drawing and dispatch).
  void sortAllChildren();

  // --- transform state ---
  // Inline, so that a node moving itself from a type the compiler knows
  // (most updates) sets its position with no call.
  virtual void setPosition(const Vec2& position) {
    if (position == m_position) return;
    m_position = position;
    markTransformDirty();
  }
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return m_position; }
  void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
  void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
  float getPositionX() const { return m_position.x; }
  float getPositionY() const { return m_position.y; }

  // Normalised anchor point; plain nodes have (0, 0).
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return m_anchorPoint; }
  Vec2 getAnchorPointInPoints() const;
  // When set, the position names the lower-left corner whatever the anchor
  // (rotation and scale still turn about the anchor).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return m_contentSize; }

  // Degrees, clockwise. setRotation sets both rotation skews.
  virtual void setRotation(float degrees);
  float getRotation() const { return m_rotationX; }
  // Rotation of the node's y axis (x) and x axis (y) separately; 180 on y mirrors left to right.
  virtual void setRotationSkewX(float degrees);
  virtual void setRotationSkewY(float degrees);
  float getRotationSkewX() const { return m_rotationX; }
  float getRotationSkewY() const { return m_rotationY; }

  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  virtual void setScaleZ(float scaleZ);
  float getScale() const { return m_scaleX; }
  float getScaleX() const { return m_scaleX; }
  float getScaleY() const { return m_scaleY; }
  float getScaleZ() const { return m_scaleZ; }

  // Degrees.
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);
  float getSkewX() const { return m_skewX; }
  float getSkewY() const { return m_skewY; }

  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return m_localZOrder; }
  // Drawing order across the whole scene, before local order; 0 by default.
  virtual void setGlobalZOrder(float z) {
    m_globalZOrder = z;
    m_keptQuadCurrent = false;
  }
  float getGlobalZOrder() const { return m_globalZOrder; }
  // Insertion stamp used to keep equal z in insertion order.
  uint64_t getOrderOfArrival() const { return m_orderOfArrival; }

  void setTag(int tag) { m_tag = tag; }
  int getTag() const { return m_tag; }
  void setName(const std::string& name) { m_name = name; }
  const std::string& getName() const { return m_name; }

  virtual void setVisible(bool visible) { m_visible = visible; }
  bool isVisible() const { return m_visible; }

  // --- opacity and colour (cascading off by default) ---
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return m_realOpacity; }
  uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return m_realColor; }
  const Color3B& getDisplayedColor() const { return m_displayedColor; }
  void setCascadeOpacityEnabled(bool on);
  bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
  void setCascadeColorEnabled(bool on);
  bool isCascadeColorEnabled() const { return m_cascadeColor; }
  // Recomputes the displayed values from the parent's; drawing nodes override to refresh their vertices.
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);

  // --- transforms ---
  const AffineTransform& getNodeToParentAffineTransform() const {
    if (m_transformDirty) rebuildTransform();
    return m_transform;
  }
  Mat4 getNodeToParentTransform() const;
  AffineTransform getNodeToWorldAffineTransform() const;
  Mat4 getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeAffineTransform() const;
  Mat4 getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, measured from the anchor point instead of the lower-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  // Content rectangle in the parent's space.
  virtual Rect getBoundingBox() const;

  // --- lifecycle ---
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and timers of this node and its subtree.
  virtual void cleanup();
  bool isRunning() const { return m_running; }
  virtual void update(float dt);

  // --- scheduling (on this node's scheduler) ---
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  // Calls callback every `interval` seconds (0: every frame) after `delay`;
  // `repeat` n means n + 1 calls. The key names the timer for unschedule.
  void schedule(const std::function<void(float)>& callback, const std::string& key, float interval = 0.f,
                unsigned repeat = REPEAT_FOREVER, float delay = 0.f);
  void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // Freezes or thaws this node's timers, update, actions and event listeners.
  // Timers and actions added to a paused node join the pause while the node
  // still has others registered; once all are stopped, new ones run.
  virtual void pause();
  virtual void resume();

  // --- actions (on this node's action manager) ---
  Action* runAction(Action* action);
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  void stopAllActions();
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // Moving to another scheduler unschedules everything from the old one;
  // moving to another action manager stops every action.
  void setScheduler(Scheduler* scheduler);
  Scheduler* getScheduler() const { return m_scheduler.get(); }
  void setActionManager(ActionManager* manager);
  ActionManager* getActionManager() const { return m_actionManager.get(); }
  EventDispatcher* getEventDispatcher() const { return m_eventDispatcher.get(); }

  // --- drawing ---
  // Skips invisible nodes; sorts children, visits those with negative z,
  // draws itself, then visits the rest. Nodes keep their model-view matrix
  // between walks; a caller that changes parentTransform without a node
  // changing must pass FLAGS_TRANSFORM_DIRTY. A node with a current kept
  // quad and no transform change hands that quad over in place of drawing.
  virtual void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags);
  virtual void draw(Renderer* renderer, const Mat4& transform, uint32_t flags);

 protected:
  friend class Creator;
  Node();
  ~Node() override;

  // Called by the drawing walk; nodes with no transform change since the last walk reuse it.
  uint32_t processParentFlags(const Mat4& parentTransform, uint32_t parentFlags) {
    if (!m_transformUpdated && !(parentFlags & FLAGS_TRANSFORM_DIRTY)) return parentFlags;
    return updateModelView(parentTransform, parentFlags);
  }
  void markTransformDirty() {
    m_transformDirty = true;
    m_transformUpdated = true;
  }
  const Mat4& getModelViewTransform() const { return m_modelView; }
  // Sorts the children and walks them in z order, drawing this node after
  // those with negative z: the second half of visit, after the model-view.
  void visitInZOrder(Renderer* renderer, uint32_t flags);

  // A node whose whole drawing is one quad kept between frames (a slot of
  // QuadSlots it holds) sets it here, and the flag while it is what draw()
  // would queue with the node's own model-view.
  QuadCommand* m_keptQuad = nullptr;
  bool m_keptQuadCurrent = false;

 private:
  void insertChild(Node* child, int localZOrder);
  void detachChild(size_t index, bool cleanup);
  void propagateOpacityToChild(Node* child) const;
  uint32_t updateModelView(const Mat4& parentTransform, uint32_t parentFlags);
  uint32_t rebuildModelView(const Mat4& parentTransform, uint32_t parentFlags);
  void rebuildTransform() const;
  AffineTransform localTransform() const;
  // The most common node of a busy frame, an unchanged leaf with a kept quad,
  // takes the short way: it queues that quad, and the walk need not call its
  // visit (only a node whose visit is this class's keeps a quad).
  bool queuedKeptQuad(Renderer* renderer, uint32_t parentFlags);
  // The drawing walk over children [from, to).
  void visitChildren(size_t from, size_t to, Renderer* renderer, uint32_t flags);
  void drawOrQueueKeptQuad(Renderer* renderer, uint32_t flags);

  // What the drawing walk reads of every node, beside the kept quad above at
  // the object's front. An unchanged leaf's short way reads the kept quad and
  // the flags up to m_hasChildren alone: 13 bytes that never straddle a cache
  // line in an object on a 16-byte boundary (as allocated).
  bool m_visible = true;
  bool m_transformUpdated = true;  // since the last drawing walk
  bool m_hasChildren = false;      // m_children is not empty
  bool m_childrenSorted = true;
  mutable bool m_transformDirty = true;
  bool m_ignoreAnchorPointForPosition = false;
  // What moving, turning and scaling the node write, next to the flags they set.
  Vec2 m_position;
  float m_rotationX = 0.f, m_rotationY = 0.f;
  float m_scaleX = 1.f, m_scaleY = 1.f;
  int m_localZOrder = 0;
  float m_globalZOrder = 0.f;
  std::vector<Node*> m_children;  // each retained
  size_t m_childrenBelow = 0;     // with negative z, drawn before the node: counted when sorted

  // What the walk then reads and builds, right after.
  Vec2 m_anchorPoint;
  Size m_contentSize;
  float m_scaleZ = 1.f;
  float m_skewX = 0.f, m_skewY = 0.f;
  mutable AffineTransform m_transform;
  Mat4 m_modelView;

  Node* m_parent = nullptr;
  uint64_t m_orderOfArrival = 0;
  int m_tag = INVALID_TAG;
  std::string m_name;
  bool m_running = false;

  uint8_t m_realOpacity = 255, m_displayedOpacity = 255;
  Color3B m_realColor, m_displayedColor;
  bool m_cascadeOpacity = false, m_cascadeColor = false;

  RefPtr<Scheduler> m_scheduler;
  RefPtr<ActionManager> m_actionManager;
  RefPtr<EventDispatcher> m_eventDispatcher;
};

}  // namespace engine
