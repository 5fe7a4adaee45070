#pragma once
// Events handed to listeners. Any listener may stop an event's propagation;
// later listeners are then skipped, and handlers can ask whether it is stopped.

#include <vector>

#include "engine/input/KeyCodes.h"

namespace engine {

class Controller;
class Node;
class Touch;

class Event {
 public:
  enum class Type { TOUCH, KEYBOARD, GAME_CONTROLLER };

  explicit Event(Type type) : m_type(type) {}
  virtual ~Event() = default;

  Type getType() const { return m_type; }
  void stopPropagation() { m_stopped = true; }
  bool isStopped() const { return m_stopped; }
  // The node of the scene-graph listener being called, null for fixed priority.
  Node* getCurrentTarget() const { return m_currentTarget; }
  void setCurrentTarget(Node* node) { m_currentTarget = node; }

 private:
  Type m_type;
  bool m_stopped = false;
  Node* m_currentTarget = nullptr;
};

class EventTouch : public Event {
 public:
  enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

  EventTouch(EventCode code, std::vector<Touch*> touches)
      : Event(Type::TOUCH), m_code(code), m_touches(std::move(touches)) {}
  EventCode getEventCode() const { return m_code; }
  const std::vector<Touch*>& getTouches() const { return m_touches; }

 private:
  EventCode m_code;
  std::vector<Touch*> m_touches;
};

class EventKeyboard : public Event {
 public:
  EventKeyboard(KeyCode key, bool pressed) : Event(Type::KEYBOARD), m_key(key), m_pressed(pressed) {}
  KeyCode getKeyCode() const { return m_key; }
  bool isPressed() const { return m_pressed; }

 private:
  KeyCode m_key;
  bool m_pressed;
};

class EventController : public Event {
 public:
  enum class ControllerEventType { CONNECTION, BUTTON_STATUS_CHANGED, BUTTON_REPEAT, AXIS_STATUS_CHANGED };

  EventController(ControllerEventType type, Controller* controller, int keyCode)
      : Event(Type::GAME_CONTROLLER), m_type(type), m_controller(controller), m_keyCode(keyCode) {}
  ControllerEventType getControllerEventType() const { return m_type; }
  Controller* getController() const { return m_controller; }
  int getKeyCode() const { return m_keyCode; }
  // For CONNECTION events: connected (true) or disconnected.
  bool isConnected() const { return m_connected; }
  void setConnectStatus(bool connected) { m_connected = connected; }

 private:
  ControllerEventType m_type;
  Controller* m_controller;
  int m_keyCode;
  bool m_connected = true;
};

}  // namespace engine
