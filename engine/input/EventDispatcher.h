#pragma once
// Hands touch, keyboard and game-controller events to listeners in priority
// order: fixed priorities below 0 (lower first), then scene-graph listeners
// (front-most node first), then fixed priorities above 0. A stopped event goes
// no further. Listeners may be added and removed while an event is being
// dispatched: a removed one is not called again, an added one first hears the
// next event.

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

class Node;

class EventDispatcher : public Ref {
 public:
  static EventDispatcher* create();

  // The node must not be null; the listener is paused while the node is not running.
  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is reserved for scene-graph listeners and is refused.
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeEventListenersForType(EventListener::Type type);
  void removeAllEventListeners();
  void pauseEventListenersForTarget(Node* node, bool recursive = false);
  void resumeEventListenersForTarget(Node* node, bool recursive = false);
  void setPriority(EventListener* listener, int fixedPriority);
  size_t listenerCount() const;

  // While disabled nothing is dispatched (the director disables it during scene transitions).
  void setEnabled(bool enabled) { m_enabled = enabled; }
  bool isEnabled() const { return m_enabled; }

  // Root of the scene-graph order: the running scene.
  void setSceneRoot(Node* root) { m_sceneRoot = root; }

  void dispatchEvent(Event* event);

 private:
  EventDispatcher() = default;
  ~EventDispatcher() override;

  void addListener(EventListener* listener);
  void collectOrder(std::vector<EventListener*>& out, EventListener::Type type);
  void visitSceneOrder(Node* node);
  void dispatchTouch(EventTouch* event, const std::vector<EventListener*>& order);
  void dispatchKeyboard(EventKeyboard* event, const std::vector<EventListener*>& order);
  void dispatchController(EventController* event, const std::vector<EventListener*>& order);
  static bool callable(const EventListener* listener);
  static void releaseListener(EventListener* listener);
  void sweep();

  std::vector<EventListener*> m_listeners;  // retained
  std::vector<EventListener*> m_pending;    // added during dispatch, retained
  std::vector<Node*> m_sceneOrder;          // scratch: nodes front-most first
  int m_dispatching = 0;
  bool m_needsSweep = false;
  bool m_enabled = true;
  uint64_t m_nextOrder = 0;
  Node* m_sceneRoot = nullptr;
};

}  // namespace engine
