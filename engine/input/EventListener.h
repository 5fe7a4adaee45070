#pragma once
// Listeners registered with the event dispatcher. A listener is either tied to
// a node (scene-graph priority: front-most node first, paused with its node)
// or has a fixed priority (lower first; negatives before every scene-graph
// listener, positives after them).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Event.h"

namespace engine {

class Controller;
class Node;
class Touch;

class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, GAME_CONTROLLER };

  Type getType() const { return m_type; }
  void setEnabled(bool enabled) { m_enabled = enabled; }
  bool isEnabled() const { return m_enabled; }
  bool isPaused() const { return m_paused; }
  bool isRegistered() const { return m_registered; }
  Node* getAssociatedNode() const { return m_node; }
  int getFixedPriority() const { return m_fixedPriority; }

 protected:
  explicit EventListener(Type type) : m_type(type) {}

 private:
  friend class EventDispatcher;

  Type m_type;
  bool m_enabled = true;
  bool m_paused = false;
  bool m_registered = false;
  Node* m_node = nullptr;  // scene-graph listeners only; not retained
  int m_fixedPriority = 0;
  uint64_t m_order = 0;    // registration order, breaks priority ties
};

// One touch at a time. A touch goes to the listener whose began handler
// returns true (it claims the touch); its moved, ended and cancelled go to the
// claimers. The swallow flag is read after began returns, so a handler may
// decide per touch whether listeners after it see the touch.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { m_swallow = swallow; }
  bool isSwallowTouches() const { return m_swallow; }
  const std::vector<Touch*>& getClaimedTouches() const { return m_claimed; }

 private:
  friend class EventDispatcher;
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

  bool m_swallow = false;
  std::vector<Touch*> m_claimed;  // retained
};

class EventListenerKeyboard : public EventListener {
 public:
  static EventListenerKeyboard* create();

  std::function<void(KeyCode, Event*)> onKeyPressed;
  std::function<void(KeyCode, Event*)> onKeyReleased;

 private:
  EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

class EventListenerController : public EventListener {
 public:
  static EventListenerController* create();

  std::function<void(Controller*, Event*)> onConnected;
  std::function<void(Controller*, Event*)> onDisconnected;
  std::function<void(Controller*, int keyCode, Event*)> onKeyDown;
  std::function<void(Controller*, int keyCode, Event*)> onKeyUp;
  std::function<void(Controller*, int keyCode, Event*)> onKeyRepeat;
  // The key status of the axis (getKeyStatus(keyCode).value) holds its position.
  std::function<void(Controller*, int keyCode, Event*)> onAxisEvent;

 private:
  EventListenerController() : EventListener(Type::GAME_CONTROLLER) {}
};

}  // namespace engine
