/*
 * Delivers touch, keyboard and controller events to registered listeners in priority order.
 * dispatchEvent() takes a snapshot of the matching listeners through collectOrder() and passes it
 * to the handler for the event's type. Handlers may add or remove listeners meanwhile:
 * m_dispatching counts the nested dispatches, additions wait in m_pending, and removal just clears
 * m_registered. sweep() merges and releases once no dispatch is running, so the raw pointers in a
 * snapshot stay valid until then.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Controller.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

EventDispatcher* EventDispatcher::create() {
  auto* d = new EventDispatcher();
  d->autorelease();
  return d;
}

// The flag and the node are cleared because a listener may outlive the dispatcher through another
// owner; left set, the flag would make a later registration refuse it.
EventDispatcher::~EventDispatcher() {
  for (auto* list : {&m_listeners, &m_pending}) {
    for (EventListener* l : *list) {
      l->m_registered = false;
      l->m_node = nullptr;
      releaseListener(l);
    }
  }
}

// Each claimed touch was retained once in dispatchTouch(), so a listener that goes before its
// touches end gives those references back here. This has to come before the listener's own
// release, which may destroy it.
void EventDispatcher::releaseListener(EventListener* l) {
  if (l->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
    auto* t = static_cast<EventListenerTouchOneByOne*>(l);
    for (Touch* touch : t->m_claimed) touch->release();
    t->m_claimed.clear();
  }
  l->release();
}

// Takes one reference, which releaseListener() gives back. m_order rises with each registration
// and breaks ties, so a listener removed and added again goes behind its equals. One added from a
// handler receives nothing until the outermost dispatch has ended, not even events dispatched from
// inside it.
void EventDispatcher::addListener(EventListener* listener) {
  listener->retain();
  listener->m_registered = true;
  listener->m_order = m_nextOrder++;
  if (m_dispatching > 0)
    m_pending.push_back(listener);
  else
    m_listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node) {
    log("ENGINE", "addEventListenerWithSceneGraphPriority: null listener or node refused");
    return;
  }
  if (listener->m_registered) {
    log("ENGINE", "addEventListener: the listener is already registered");
    return;
  }
  listener->m_node = node;
  listener->m_fixedPriority = 0;
  // For a node that is not running yet the listener starts paused and gets no events until
  // resumeEventListenersForTarget() is called for that node.
  listener->m_paused = !node->isRunning();
  addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
  if (!listener) {
    log("ENGINE", "addEventListenerWithFixedPriority: null listener refused");
    return;
  }
  // collectOrder() puts negative priorities before the scene-graph listeners and positive ones
  // after them, which leaves 0 for the scene graph itself.
  if (fixedPriority == 0) {
    log("ENGINE", "addEventListenerWithFixedPriority: priority 0 is reserved for scene-graph listeners");
    return;
  }
  if (listener->m_registered) {
    log("ENGINE", "addEventListener: the listener is already registered");
    return;
  }
  listener->m_node = nullptr;
  listener->m_fixedPriority = fixedPriority;
  listener->m_paused = false;
  addListener(listener);
}

// Takes effect at once even in the middle of a dispatch, since callable() rejects an unregistered
// listener. The object itself is kept until the outermost dispatch ends, because its snapshot may
// still point to it.
void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->m_registered) return;
  listener->m_registered = false;
  listener->m_node = nullptr;
  m_needsSweep = true;
  if (m_dispatching == 0) sweep();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  auto drop = [&](std::vector<EventListener*>& list) {
    for (EventListener* l : list) {
      if (l->m_registered && l->m_node == node) {
        l->m_registered = false;
        l->m_node = nullptr;
        m_needsSweep = true;
      }
    }
  };
  // Both lists are searched, as a listener added earlier in the running dispatch is still in
  // m_pending.
  drop(m_listeners);
  drop(m_pending);
  if (recursive)
    for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
  if (m_dispatching == 0 && m_needsSweep) sweep();
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
  for (auto* list : {&m_listeners, &m_pending}) {
    for (EventListener* l : *list) {
      if (l->m_registered && l->m_type == type) {
        l->m_registered = false;
        l->m_node = nullptr;
        m_needsSweep = true;
      }
    }
  }
  if (m_dispatching == 0 && m_needsSweep) sweep();
}

void EventDispatcher::removeAllEventListeners() {
  for (auto* list : {&m_listeners, &m_pending}) {
    for (EventListener* l : *list) {
      l->m_registered = false;
      l->m_node = nullptr;
    }
  }
  m_needsSweep = true;
  if (m_dispatching == 0) sweep();
}

// Matches by node, so fixed-priority listeners, whose node is null, are not affected. The flag is
// separate from m_enabled: resuming a node does not turn on a listener that was disabled on its
// own.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  for (auto* list : {&m_listeners, &m_pending})
    for (EventListener* l : *list)
      if (l->m_node == node) l->m_paused = true;
  if (recursive)
    for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  for (auto* list : {&m_listeners, &m_pending})
    for (EventListener* l : *list)
      if (l->m_node == node) l->m_paused = false;
  if (recursive)
    for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
}

// No sorting is needed here, as collectOrder() sorts anew for each event; a dispatch already
// running keeps its old order. m_order is unchanged, so among equal priorities the listener still
// ranks by when it was registered.
void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
  if (!listener || !listener->m_registered || listener->m_node) return;
  if (fixedPriority == 0) {
    log("ENGINE", "setPriority: priority 0 is reserved for scene-graph listeners");
    return;
  }
  listener->m_fixedPriority = fixedPriority;
}

// Includes listeners waiting in m_pending and leaves out removed ones that have not been swept
// yet.
size_t EventDispatcher::listenerCount() const {
  size_t n = 0;
  for (const auto* list : {&m_listeners, &m_pending})
    for (const EventListener* l : *list)
      if (l->m_registered) ++n;
  return n;
}

// Asked again right before each listener's turn, not when the order is collected, because an
// earlier handler may have removed, disabled or paused it.
bool EventDispatcher::callable(const EventListener* l) { return l->m_registered && l->m_enabled && !l->m_paused; }

// Appends the subtree depth first. The split relies on the children being sorted by z: with
// children at -1, 0 and 2 the result is the subtree of -1, the node, then the subtrees of 0 and 2.
void EventDispatcher::visitSceneOrder(Node* node) {
  // Drawing order: children with negative z, the node, the other children.
  node->sortAllChildren();
  const std::vector<Node*>& children = node->getChildren();
  size_t i = 0;
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitSceneOrder(children[i]);
  m_sceneOrder.push_back(node);
  for (; i < children.size(); ++i) visitSceneOrder(children[i]);
}

// Fills out with the registered listeners of one type: negative priorities ascending, scene-graph
// ones from front to back, then positive ascending. Priorities 3, -5, -1 and one node listener
// give -5, -1, node, 3. Paused and disabled listeners are kept in, so one that an earlier handler
// resumes can still get the event.
void EventDispatcher::collectOrder(std::vector<EventListener*>& out, EventListener::Type type) {
  std::vector<EventListener*> negative, graph, positive;
  for (EventListener* l : m_listeners) {
    if (!l->m_registered || l->m_type != type) continue;
    if (l->m_node)
      graph.push_back(l);
    else if (l->m_fixedPriority < 0)
      negative.push_back(l);
    else
      positive.push_back(l);
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    return a->m_fixedPriority < b->m_fixedPriority ||
           (a->m_fixedPriority == b->m_fixedPriority && a->m_order < b->m_order);
  };
  std::sort(negative.begin(), negative.end(), byPriority);
  std::sort(positive.begin(), positive.end(), byPriority);
  if (!graph.empty()) {
    // Front-most first: the reverse of drawing order. Listeners of nodes
    // outside the scene come after every node in it.
    m_sceneOrder.clear();
    if (m_sceneRoot) visitSceneOrder(m_sceneRoot);
    std::vector<std::pair<size_t, EventListener*>> ranked;
    for (EventListener* l : graph) {
      auto it = std::find(m_sceneOrder.begin(), m_sceneOrder.end(), l->m_node);
      // The rank is the position in drawing order plus 1, with 0 left for nodes outside the scene.
      // For a drawing order A, B, C a listener on C ranks 3 and one on A ranks 1, so C is called
      // first. Listeners on the same node go by registration order.
      size_t depth = it == m_sceneOrder.end() ? 0 : static_cast<size_t>(it - m_sceneOrder.begin()) + 1;
      ranked.push_back({depth, l});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
      return a.first > b.first || (a.first == b.first && a.second->m_order < b.second->m_order);
    });
    graph.clear();
    for (const auto& r : ranked) graph.push_back(r.second);
    // Cleared again so that no node pointers are kept between events, when the nodes may be
    // destroyed.
    m_sceneOrder.clear();
  }
  out.clear();
  out.insert(out.end(), negative.begin(), negative.end());
  out.insert(out.end(), graph.begin(), graph.end());
  out.insert(out.end(), positive.begin(), positive.end());
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!event || !m_enabled) return;
  EventListener::Type type = EventListener::Type::KEYBOARD;
  switch (event->getType()) {
    case Event::Type::TOUCH: type = EventListener::Type::TOUCH_ONE_BY_ONE; break;
    case Event::Type::KEYBOARD: type = EventListener::Type::KEYBOARD; break;
    case Event::Type::GAME_CONTROLLER: type = EventListener::Type::GAME_CONTROLLER; break;
  }
  // Raised before the order is collected and lowered after the last handler, so nothing in the
  // snapshot is released while it is in use. A handler that dispatches another event raises it to
  // 2, and the inner call then leaves the sweep to the outer one.
  ++m_dispatching;
  std::vector<EventListener*> order;
  collectOrder(order, type);
  switch (event->getType()) {
    case Event::Type::TOUCH: dispatchTouch(static_cast<EventTouch*>(event), order); break;
    case Event::Type::KEYBOARD: dispatchKeyboard(static_cast<EventKeyboard*>(event), order); break;
    case Event::Type::GAME_CONTROLLER: dispatchController(static_cast<EventController*>(event), order); break;
  }
  event->setCurrentTarget(nullptr);
  if (--m_dispatching == 0 && (m_needsSweep || !m_pending.empty())) sweep();
}

namespace {

// Keeps the listener's node alive while its handler runs (the handler may remove it).
template <typename Fn>
void callOn(EventListener* l, Event* event, Fn fn) {
  RefPtr<Node> keep(l->getAssociatedNode());
  event->setCurrentTarget(keep.get());
  fn();
}

}  // namespace

// Offers each touch to the listeners in order. A listener claims a touch by returning true from
// onTouchBegan, and the later moved, ended and cancelled events of that touch go to its claimers
// alone.
void EventDispatcher::dispatchTouch(EventTouch* event, const std::vector<EventListener*>& order) {
  for (Touch* touch : event->getTouches()) {
    RefPtr<Touch> keepTouch(touch);
    for (EventListener* base : order) {
      auto* l = static_cast<EventListenerTouchOneByOne*>(base);
      auto claimed = std::find(l->m_claimed.begin(), l->m_claimed.end(), touch);
      bool isClaimer = claimed != l->m_claimed.end();
      if (event->getEventCode() == EventTouch::EventCode::BEGAN) {
        if (!callable(l) || !l->onTouchBegan) continue;
        bool claims = false;
        callOn(l, event, [&] { claims = l->onTouchBegan(touch, event); });
        // A listener removed during its own handler stores no claim, as it will get no more
        // events. If it swallows, the touch still goes no further, while the next touch of the
        // event starts again from the first listener.
        if (claims && l->m_registered) {
          touch->retain();
          l->m_claimed.push_back(touch);
        }
        // Read after the handler: it may have switched swallowing for this touch.
        if (claims && l->m_swallow) break;
      } else {
        if (!isClaimer) continue;
        bool finishing = event->getEventCode() == EventTouch::EventCode::ENDED ||
                         event->getEventCode() == EventTouch::EventCode::CANCELLED;
        // The claim is dropped before the handler runs and even if the listener is paused, so a
        // finished touch does not stay retained. It also uses the iterator before a handler can
        // change m_claimed. keepTouch holds the touch through the handler after this release.
        if (finishing) {
          l->m_claimed.erase(claimed);
          touch->release();
        }
        if (callable(l)) {
          const std::function<void(Touch*, Event*)>* handler = &l->onTouchMoved;
          if (event->getEventCode() == EventTouch::EventCode::ENDED) handler = &l->onTouchEnded;
          if (event->getEventCode() == EventTouch::EventCode::CANCELLED) handler = &l->onTouchCancelled;
          if (*handler) callOn(l, event, [&] { (*handler)(touch, event); });
        }
        // No swallowing here: it was settled at began, and a listener that
        // has since turned it on must not hide the touch from its other claimers.
      }
      // Stopping ends the whole event, including the touches after this one, whereas swallowing
      // ends just the current touch.
      if (event->isStopped()) return;
    }
  }
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event, const std::vector<EventListener*>& order) {
  // The casts in this loop rely on collectOrder() having selected listeners of the matching type.
  for (EventListener* base : order) {
    if (!callable(base)) continue;
    auto* l = static_cast<EventListenerKeyboard*>(base);
    const auto& handler = event->isPressed() ? l->onKeyPressed : l->onKeyReleased;
    if (handler) callOn(l, event, [&] { handler(event->getKeyCode(), event); });
    if (event->isStopped()) return;
  }
}

void EventDispatcher::dispatchController(EventController* event, const std::vector<EventListener*>& order) {
  Controller* controller = event->getController();
  int key = event->getKeyCode();
  for (EventListener* base : order) {
    if (!callable(base)) continue;
    auto* l = static_cast<EventListenerController*>(base);
    switch (event->getControllerEventType()) {
      case EventController::ControllerEventType::CONNECTION: {
        const auto& handler = event->isConnected() ? l->onConnected : l->onDisconnected;
        if (handler) callOn(l, event, [&] { handler(controller, event); });
        break;
      }
      case EventController::ControllerEventType::BUTTON_STATUS_CHANGED: {
        // The event carries no pressed state, so the controller's key status must be updated
        // before the event is dispatched. A null controller or an unknown key reads as released
        // and leads to onKeyUp.
        bool pressed = controller && controller->getKeyStatus(key).isPressed;
        const auto& handler = pressed ? l->onKeyDown : l->onKeyUp;
        if (handler) callOn(l, event, [&] { handler(controller, key, event); });
        break;
      }
      case EventController::ControllerEventType::BUTTON_REPEAT:
        if (l->onKeyRepeat) callOn(l, event, [&] { l->onKeyRepeat(controller, key, event); });
        break;
      case EventController::ControllerEventType::AXIS_STATUS_CHANGED:
        if (l->onAxisEvent) callOn(l, event, [&] { l->onAxisEvent(controller, key, event); });
        break;
    }
    if (event->isStopped()) return;
  }
}

// Must run with no dispatch in progress, since it releases listeners that a snapshot could still
// hold.
void EventDispatcher::sweep() {
  m_needsSweep = false;
  std::vector<EventListener*> dead;
  auto keep = [&](std::vector<EventListener*>& list) {
    // A partition keeps the removed pointers intact at the tail, where they are collected for
    // release; the stable form also preserves registration order.
    auto it = std::stable_partition(list.begin(), list.end(), [](const EventListener* l) { return l->m_registered; });
    dead.insert(dead.end(), it, list.end());
    list.erase(it, list.end());
  };
  keep(m_listeners);
  keep(m_pending);
  m_listeners.insert(m_listeners.end(), m_pending.begin(), m_pending.end());
  m_pending.clear();
  // Released last, when both lists are final: destroying a listener also destroys what its
  // handlers captured, and that may call back into the dispatcher.
  for (EventListener* l : dead) releaseListener(l);
}

}  // namespace engine
