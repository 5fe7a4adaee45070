/*
 * Runs a tree of nodes whose parents hold counted references to their children and hand down
 * lifecycle calls, opacity, colour and matrices. Setters do little more than store a value and
 * raise flags; the work waits until a result is wanted. One flag, m_transformDirty, guards the
 * cached local transform, while m_transformUpdated guards the model-view matrix, which is rebuilt
 * in the drawing walk alone. The walk enters at visit, passes dirty flags down and sorts the
 * children only when their order has been disturbed. Lifecycle hooks may change the tree, so those
 * loops run over snapshots and recheck each child's parent where it matters.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Angles.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// One counter serves all nodes, so stamps under any parent rise in insertion order. It starts at
// 1, which leaves the 0 of a new node for never inserted.
uint64_t g_nextArrival = 1;


// parent * local, where local is the node's 2D transform with its z scale:
// only the columns that local touches are combined.
Mat4 concatLocal(const Mat4& parent, const AffineTransform& t, float scaleZ) {
  // Matrices are stored by columns: elements 0 to 3 are the x axis, 4 to 7 the y axis, 8 to 11 the
  // z axis and 12 to 15 the translation.
  Mat4 r;
  const float* p = parent.m;
  for (int row = 0; row < 4; ++row) {
    r.m[row] = p[row] * t.a + p[4 + row] * t.b;
    r.m[4 + row] = p[row] * t.c + p[4 + row] * t.d;
    r.m[8 + row] = p[8 + row] * scaleZ;
    // The local translation has no z part, so the parent's z column adds nothing here.
    r.m[12 + row] = p[row] * t.tx + p[4 + row] * t.ty + p[12 + row];
  }
  return r;
}

// Runs fn on a snapshot of the children, each kept alive, so that fn may add
// or remove children of the node.
template <typename Fn>
void forEachChildSafely(const std::vector<Node*>& children, Fn fn) {
  if (children.empty()) return;
  // Children that fn adds are not visited, and those it removes still are, so callers that care
  // test m_parent themselves.
  std::vector<RefPtr<Node>> snapshot(children.begin(), children.end());
  for (const RefPtr<Node>& child : snapshot) fn(child.get());
}

}  // namespace

Node::Node() {
  Director* director = Director::instance();
  m_scheduler = director->getScheduler();
  m_actionManager = director->getActionManager();
  m_eventDispatcher = director->getEventDispatcher();
}

// Children held elsewhere outlive this node, so their parent pointer is cleared before the
// release. No exit hook or cleanup runs from here.
Node::~Node() {
  for (Node* child : m_children) {
    child->m_parent = nullptr;
    child->release();
  }
  if (m_eventDispatcher) m_eventDispatcher->removeEventListenersForTarget(this);
}

Node* Node::create() {
  // Qualified, because a plain create would find this static member first.
  return engine::create<Node>();
}

bool Node::init() { return true; }

// --- children ---

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

// Hands on the child's present tag, so adding without a tag keeps the one already set. The shorter
// forms all end in the tag overload; the name overload goes to insertChild by itself.
void Node::addChild(Node* child, int localZOrder) {
  if (!child) {
    log("ENGINE", "addChild: null child refused");
    return;
  }
  addChild(child, localZOrder, child->m_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) {
    log("ENGINE", "addChild: null child refused");
    return;
  }
  if (child->m_parent) {
    log("ENGINE", "addChild: the child already has a parent");
    return;
  }
  if (child == this) {
    log("ENGINE", "addChild: a node cannot be its own child");
    return;
  }
  child->m_tag = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child) {
    log("ENGINE", "addChild: null child refused");
    return;
  }
  if (child->m_parent || child == this) {
    log("ENGINE", "addChild: the child already has a parent");
    return;
  }
  child->m_name = name;
  insertChild(child, localZOrder);
}

// Callers have checked that the child is not null, has no parent and is not this node. The
// reference taken here is given back in detachChild or in the destructor.
void Node::insertChild(Node* child, int localZOrder) {
  child->retain();
  m_children.push_back(child);
  m_hasChildren = true;
  child->m_parent = this;
  child->m_localZOrder = localZOrder;
  // A child removed and added again gets a new stamp and so goes behind its siblings of equal z.
  child->m_orderOfArrival = g_nextArrival++;
  // The child's kept model-view may come from another parent, so it must be rebuilt even if the
  // child itself never moved.
  child->markTransformDirty();
  m_childrenSorted = false;
  propagateOpacityToChild(child);
  // Entering comes last, so the hooks find the child fully linked. Under a parent that is not
  // running, the child waits for that parent's onEnter.
  if (m_running) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Node::propagateOpacityToChild(Node* child) const {
  if (m_cascadeOpacity) child->updateDisplayedOpacity(m_displayedOpacity);
  if (m_cascadeColor) child->updateDisplayedColor(m_displayedColor);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child) {
    log("ENGINE", "removeChild: null child refused");
    return;
  }
  auto it = std::find(m_children.begin(), m_children.end(), child);
  if (it == m_children.end()) return;
  detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
}

// Exit hooks and cleanup run while the child is still linked, so they can reach its parent and
// scene. Unlinking follows.
void Node::detachChild(size_t index, bool cleanup) {
  Node* child = m_children[index];
  // Kept alive through its exit hooks, which may touch the tree.
  RefPtr<Node> keep(child);
  if (m_running) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // The hooks may have moved things around; find the child again.
  auto it = std::find(m_children.begin(), m_children.end(), child);
  // If a hook has already taken the child out, that removal also gave back the parent's reference,
  // and a second release would be one too many.
  if (it == m_children.end()) return;
  // While sorted, the count of children below stands but for this one.
  if (m_childrenSorted && child->m_localZOrder < 0) --m_childrenBelow;
  // Erasing keeps the order of the others, so a sorted list stays sorted and needs no new sort.
  m_children.erase(it);
  m_hasChildren = !m_children.empty();
  child->m_parent = nullptr;
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Works from the back, where erasing shifts nothing, and tests the list afresh each round, so
// children added by an exit hook are removed too.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!m_children.empty()) detachChild(m_children.size() - 1, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

// The parent may hold the last reference, in which case this node is gone on return; a caller that
// goes on using it must hold its own.
void Node::removeFromParentAndCleanup(bool cleanup) {
  if (m_parent) m_parent->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  // Untagged nodes carry INVALID_TAG, so a search for it would return the first of them. With
  // duplicate tags the first in the current list order wins, and sorting can change which that is.
  if (tag == INVALID_TAG) return nullptr;
  for (Node* child : m_children)
    if (child->m_tag == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  // Unnamed nodes have an empty name and would otherwise match.
  if (name.empty()) return nullptr;
  for (Node* child : m_children)
    if (child->m_name == name) return child;
  return nullptr;
}

// Climbs to the root, which may be this node itself. The cast gives null when the root is not a
// Scene.
Scene* Node::getScene() const {
  const Node* node = this;
  while (node->m_parent) node = node->m_parent;
  return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

// The arrival stamp is kept, so among siblings of equal z the child takes its place by original
// insertion, not at the end.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->m_parent != this) {
    log("ENGINE", "reorderChild: not a child of this node");
    return;
  }
  child->setLocalZOrder(localZOrder);
}

void Node::sortAllChildren() {
  if (m_childrenSorted) return;
  // Insertion sort: stable, no allocation, and nearly sorted lists are the rule.
  for (size_t i = 1; i < m_children.size(); ++i) {
    // Larger entries move up one place until n fits. With z values 0, -1, 0 the second child moves
    // to the front, giving -1, 0, 0, and m_childrenBelow becomes 1.
    Node* n = m_children[i];
    size_t j = i;
    while (j > 0) {
      Node* p = m_children[j - 1];
      bool before = n->m_localZOrder < p->m_localZOrder ||
                    (n->m_localZOrder == p->m_localZOrder && n->m_orderOfArrival < p->m_orderOfArrival);
      if (!before) break;
      m_children[j] = p;
      --j;
    }
    m_children[j] = n;
  }
  // Negative z values now form the front of the list, so counting stops at the first child that
  // has none.
  m_childrenBelow = 0;
  while (m_childrenBelow < m_children.size() && m_children[m_childrenBelow]->m_localZOrder < 0) ++m_childrenBelow;
  m_childrenSorted = true;
}

// --- transform state ---

void Node::setAnchorPoint(const Vec2& anchor) {
  if (anchor == m_anchorPoint) return;
  m_anchorPoint = anchor;
  markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
  // An anchor of (0.5, 0.5) on a 100 by 40 node gives (50, 20).
  return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  if (ignore == m_ignoreAnchorPointForPosition) return;
  m_ignoreAnchorPointForPosition = ignore;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  if (size == m_contentSize) return;
  m_contentSize = size;
  // The size enters the transform through the anchor offset.
  markTransformDirty();
}

void Node::setRotation(float degrees) {
  m_rotationX = m_rotationY = degrees;
  markTransformDirty();
}

void Node::setRotationSkewX(float degrees) {
  m_rotationX = degrees;
  markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
  m_rotationY = degrees;
  markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  m_scaleX = scaleX;
  m_scaleY = scaleY;
  markTransformDirty();
}

void Node::setScaleX(float scaleX) {
  m_scaleX = scaleX;
  markTransformDirty();
}

void Node::setScaleY(float scaleY) {
  m_scaleY = scaleY;
  markTransformDirty();
}

void Node::setScaleZ(float scaleZ) {
  m_scaleZ = scaleZ;
  markTransformDirty();
}

void Node::setSkewX(float degrees) {
  m_skewX = degrees;
  markTransformDirty();
}

void Node::setSkewY(float degrees) {
  m_skewY = degrees;
  markTransformDirty();
}

void Node::setLocalZOrder(int z) {
  if (z == m_localZOrder) return;
  m_localZOrder = z;
  // Only the order is disturbed, so no matrix is marked. The parent sorts at its next walk.
  if (m_parent) m_parent->m_childrenSorted = false;
}

// --- opacity and colour ---

void Node::setOpacity(uint8_t opacity) {
  m_realOpacity = opacity;
  uint8_t parentOpacity = 255;
  // The parent's displayed value already includes its own ancestors, so one step up is enough.
  if (m_parent && m_parent->m_cascadeOpacity) parentOpacity = m_parent->m_displayedOpacity;
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  // The product is computed as int, so it cannot overflow, and the division rounds down: 128 under
  // a parent of 128 gives 16384 / 255 = 64. A parent value of 255 leaves the node's own opacity
  // unchanged.
  m_displayedOpacity = static_cast<uint8_t>(m_realOpacity * parentOpacity / 255);
  if (m_cascadeOpacity)
    for (Node* child : m_children) child->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setColor(const Color3B& color) {
  m_realColor = color;
  Color3B parentColor = Color3B::white();
  if (m_parent && m_parent->m_cascadeColor) parentColor = m_parent->m_displayedColor;
  updateDisplayedColor(parentColor);
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
  // Each channel is scaled like opacity: 200 under a parent's 100 gives 78. White leaves the
  // colour as it is.
  m_displayedColor = Color3B(static_cast<uint8_t>(m_realColor.r * parentColor.r / 255),
                             static_cast<uint8_t>(m_realColor.g * parentColor.g / 255),
                             static_cast<uint8_t>(m_realColor.b * parentColor.b / 255));
  if (m_cascadeColor)
    for (Node* child : m_children) child->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool on) {
  if (on == m_cascadeOpacity) return;
  m_cascadeOpacity = on;
  // The switch governs what is passed down, so this node's own displayed value stays. Turning it
  // off passes 255, which returns the children to their own opacity.
  uint8_t passed = on ? m_displayedOpacity : 255;
  for (Node* child : m_children) child->updateDisplayedOpacity(passed);
}

void Node::setCascadeColorEnabled(bool on) {
  if (on == m_cascadeColor) return;
  m_cascadeColor = on;
  Color3B passed = on ? m_displayedColor : Color3B::white();
  for (Node* child : m_children) child->updateDisplayedColor(passed);
}

// --- transforms ---

// Always inlined, so that the walk's product below takes it from registers.
__attribute__((always_inline)) inline AffineTransform Node::localTransform() const {
  // Local point -> minus anchor -> skew -> scale and rotate each axis -> position.
  // The turn comes first: nothing else is live across the sine and cosine.
  // Rotation X turns the node's y axis, rotation Y its x axis.
  float cosX = 1.f, sinX = 0.f;
  // Angles count clockwise while sine and cosine count the other way, hence the minus. At 90
  // degrees on both axes the sine is -1, and the point (1, 0) turns to (0, -1).
  if (m_rotationX != 0.f) sinCosDegrees(-m_rotationX, &sinX, &cosX);
  float cosY = cosX, sinY = sinX;
  // With equal rotations, the usual result of setRotation, the first sine and cosine serve both
  // axes.
  if (m_rotationY != m_rotationX) sinCosDegrees(-m_rotationY, &sinY, &cosY);
  AffineTransform t{cosY * m_scaleX, sinY * m_scaleX, -sinX * m_scaleY, cosX * m_scaleY, 0.f, 0.f};
  if (m_skewX != 0.f || m_skewY != 0.f) {
    // The tangents sit off the diagonal: a skew X of 45 degrees adds y to x, so (0, 10) becomes
    // (10, 10).
    AffineTransform skew{1.f, std::tan(degreesToRadians(m_skewY)), std::tan(degreesToRadians(m_skewX)), 1.f, 0.f, 0.f};
    t = t.concat(skew);
  }
  Vec2 anchor = getAnchorPointInPoints();
  Vec2 origin = m_position;
  if (m_ignoreAnchorPointForPosition) origin += anchor;
  // Chosen so that the anchor lands on origin. With anchor (50, 20), position (200, 100) and scale
  // 2, the translation is (100, 60), and the anchor maps to 2 * 50 + 100 = 200 and 2 * 20 + 60 =
  // 100. When the anchor is ignored, origin is (250, 120) instead, which at scale 1 puts the
  // lower-left corner on the position.
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

// Const because getters call it; it writes mutable fields. It leaves m_transformUpdated alone, so
// reading a transform between frames does not hide the change from the drawing walk.
void Node::rebuildTransform() const {
  m_transform = localTransform();
  m_transformDirty = false;
}

Mat4 Node::getNodeToParentTransform() const {
  Mat4 m = Mat4::fromAffine(getNodeToParentAffineTransform());
  m.m[10] = m_scaleZ;
  return m;
}

AffineTransform Node::getNodeToWorldAffineTransform() const {
  AffineTransform t = getNodeToParentAffineTransform();
  // Each ancestor goes on the left, so the node's own transform is applied first. The product is
  // not cached: each call climbs to the root.
  for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentAffineTransform().concat(t);
  return t;
}

Mat4 Node::getNodeToWorldTransform() const {
  Mat4 t = getNodeToParentTransform();
  // Same climb as the affine form, but this one carries the z scales.
  for (const Node* p = m_parent; p; p = p->m_parent) t = p->getNodeToParentTransform() * t;
  return t;
}

AffineTransform Node::getWorldToNodeAffineTransform() const { return getNodeToWorldAffineTransform().inverse(); }

Mat4 Node::getWorldToNodeTransform() const {
  Mat4 inv;
  // A matrix with no inverse, such as one with a scale of 0, yields identity.
  if (!getNodeToWorldTransform().inverse(&inv)) return Mat4::identity();
  return inv;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeAffineTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldAffineTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  // A world point lying on the anchor comes out as (0, 0).
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
  // Covers this node's content size alone; children reaching beyond it are not counted.
  return getNodeToParentAffineTransform().applyToRect(Rect(0.f, 0.f, m_contentSize.width, m_contentSize.height));
}

// --- lifecycle ---

void Node::onEnter() {
  // Set before anything else, so that timers and actions started by hooks are not registered as
  // paused, and children added by them are entered at once.
  m_running = true;
  resume();
  forEachChildSafely(m_children, [this](Node* child) {
    // An earlier sibling's hook may have removed this child, or removed and added it again, in
    // which case it has already entered.
    if (child->m_parent == this && !child->m_running) child->onEnter();
  });
}

void Node::onEnterTransitionDidFinish() {
  forEachChildSafely(m_children, [this](Node* child) {
    if (child->m_parent == this) child->onEnterTransitionDidFinish();
  });
}

void Node::onExitTransitionDidStart() {
  forEachChildSafely(m_children, [this](Node* child) {
    if (child->m_parent == this) child->onExitTransitionDidStart();
  });
}

void Node::onExit() {
  pause();
  // Cleared before the children exit, so a child added by one of their hooks is not entered under
  // a node that is leaving.
  m_running = false;
  forEachChildSafely(m_children, [this](Node* child) {
    if (child->m_parent == this && child->m_running) child->onExit();
  });
}

// Children stay attached, and event listeners stay registered until the destructor. No parent
// check is made, so a child taken out midway is still cleaned up.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  forEachChildSafely(m_children, [](Node* child) { child->cleanup(); });
}

void Node::update(float) {}

// --- scheduling ---

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
  // A node that is not running registers as paused; resume in onEnter sets it going. Timers and
  // actions below follow the same rule.
  m_scheduler->scheduleUpdate(this, priority, !m_running);
}

void Node::unscheduleUpdate() { m_scheduler->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, const std::string& key, float interval,
                    unsigned repeat, float delay) {
  m_scheduler->schedule(callback, this, interval, repeat, delay, !m_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
  // A repeat of 0 means a single call, so delay alone decides when it comes.
  m_scheduler->schedule(callback, this, 0.f, 0, delay, !m_running, key);
}

void Node::unschedule(const std::string& key) { m_scheduler->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return m_scheduler->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { m_scheduler->unscheduleAllForTarget(this); }

// Acts on this node only. A whole subtree stops on exit because each child's own onExit calls
// this. The running state does not change.
void Node::pause() {
  m_scheduler->pauseTarget(this);
  m_actionManager->pauseTarget(this);
  m_eventDispatcher->pauseEventListenersForTarget(this);
}

void Node::resume() {
  m_scheduler->resumeTarget(this);
  m_actionManager->resumeTarget(this);
  m_eventDispatcher->resumeEventListenersForTarget(this);
}

// --- actions ---

Action* Node::runAction(Action* action) {
  if (!action) {
    log("ENGINE", "runAction: null action refused");
    return nullptr;
  }
  m_actionManager->addAction(action, this, !m_running);
  return action;
}

void Node::stopAction(Action* action) {
  if (action) m_actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag) { m_actionManager->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { m_actionManager->removeAllActionsByTag(tag, this); }

void Node::stopAllActions() { m_actionManager->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const { return m_actionManager->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const { return m_actionManager->getNumberOfRunningActionsInTarget(this); }

void Node::setScheduler(Scheduler* scheduler) {
  if (!scheduler) {
    log("ENGINE", "setScheduler: null scheduler refused");
    return;
  }
  if (scheduler == m_scheduler.get()) return;
  // Must come before the assignment: afterwards the call would go to the new scheduler and leave
  // the old one holding this node's timers.
  unscheduleAllCallbacks();
  m_scheduler = scheduler;
}

void Node::setActionManager(ActionManager* manager) {
  if (!manager) {
    log("ENGINE", "setActionManager: null action manager refused");
    return;
  }
  if (manager == m_actionManager.get()) return;
  // Stops the actions while the old manager is still the one being asked.
  stopAllActions();
  m_actionManager = manager;
}

// --- drawing ---

inline uint32_t Node::rebuildModelView(const Mat4& parentTransform, uint32_t parentFlags) {
  if (m_transformDirty) {
    m_transform = localTransform();
    m_transformDirty = false;
  }
  m_modelView = concatLocal(parentTransform, m_transform, m_scaleZ);
  m_transformUpdated = false;
  return parentFlags | FLAGS_TRANSFORM_DIRTY;
}

// A callable form for processParentFlags in the header, since the inline function above is defined
// in this source alone.
uint32_t Node::updateModelView(const Mat4& parentTransform, uint32_t parentFlags) {
  return rebuildModelView(parentTransform, parentFlags);
}

inline bool Node::queuedKeptQuad(Renderer* renderer, uint32_t parentFlags) {
  // Children rule out the short way because they need their own walk. On false nothing has been
  // queued or changed.
  if (!m_keptQuadCurrent || !m_visible || m_transformUpdated || m_hasChildren || (parentFlags & FLAGS_TRANSFORM_DIRTY))
    return false;
  renderer->addKeptQuad(m_keptQuad);
  return true;
}

inline void Node::drawOrQueueKeptQuad(Renderer* renderer, uint32_t flags) {
  // Unlike the short way, this also serves nodes with children, once their flags are settled.
  // After a move the kept quad belongs to the old matrix, so draw is called instead.
  if (m_keptQuadCurrent && !(flags & FLAGS_TRANSFORM_DIRTY))
    renderer->addKeptQuad(m_keptQuad);
  else
    draw(renderer, m_modelView, flags);
}

void Node::visitChildren(size_t from, size_t to, Renderer* renderer, uint32_t flags) {
  // Children lie scattered in memory: fetching one a few places ahead lets
  // the walk overlap those waits instead of taking them one by one. When
  // nothing above moved, most children take the short way, which reads one
  // line; when this node moved, every child rebuilds its matrix: fetch its
  // transform state as well, which follows the front.
  constexpr size_t kAhead = 6;
  // The look-ahead is bounded by the full count, not by to, so the pass over negative z already
  // fetches children of the pass that follows.
  const size_t count = m_children.size();
  const bool moved = flags & FLAGS_TRANSFORM_DIRTY;
  for (size_t i = from; i < to; ++i) {
    if (i + kAhead < count) {
      // At i = 0 this is child 6. The list is read by index throughout, so drawing must not add or
      // remove children of this node.
      Node* ahead = m_children[i + kAhead];
      if (moved)
        for (int line = 0; line < 4; ++line) __builtin_prefetch(reinterpret_cast<const char*>(ahead) + line * 63);
      else
        __builtin_prefetch(&ahead->m_keptQuad);
    }
    Node* child = m_children[i];
    // Trying the kept quad first spares an unchanged leaf the virtual call.
    if (!child->queuedKeptQuad(renderer, flags)) child->visit(renderer, m_modelView, flags);
  }
}

void Node::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
  // Tested here as well for nodes whose visit is called directly, such as the root of a walk.
  if (queuedKeptQuad(renderer, parentFlags)) return;
  // The subtree is skipped too. Once the node shows again, its raised m_transformUpdated sets the
  // dirty flag for the children, so they catch up as well.
  if (!m_visible) {
    // Hidden, it misses its ancestors' moves: rebuild its matrix when it shows again.
    if (parentFlags & FLAGS_TRANSFORM_DIRTY) m_transformUpdated = true;
    return;
  }
  uint32_t flags = parentFlags;
  // A change in this node alone becomes the dirty flag for all below it, while siblings still
  // receive the parent's flags.
  if (m_transformUpdated || (parentFlags & FLAGS_TRANSFORM_DIRTY)) flags = rebuildModelView(parentTransform, parentFlags);
  if (!m_hasChildren) {
    drawOrQueueKeptQuad(renderer, flags);
    return;
  }
  visitInZOrder(renderer, flags);
}

void Node::visitInZOrder(Renderer* renderer, uint32_t flags) {
  // Must come first, since m_childrenBelow is valid only for a sorted list. With z values -1, 0
  // and 3 it is 1: child 0 is drawn, then this node, then children 1 and 2.
  sortAllChildren();
  visitChildren(0, m_childrenBelow, renderer, flags);
  drawOrQueueKeptQuad(renderer, flags);
  visitChildren(m_childrenBelow, m_children.size(), renderer, flags);
}

void Node::draw(Renderer*, const Mat4&, uint32_t) {}

}  // namespace engine
