#pragma once
// The three listeners a screen or dialog registers when it enters the stage:
// one touch at a time (swallowing) and the keyboard at fixed priorities, the
// game controller at the owner's scene-graph priority. The owner sets the
// handlers once; attach and detach follow its stay on the stage.

#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCodes.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class CUIListeners {
 public:
  CUIListeners();

  engine::EventListenerTouchOneByOne& touch() { return *m_touch; }
  engine::EventListenerKeyboard& keyboard() { return *m_keyboard; }
  engine::EventListenerController& controller() { return *m_controller; }

  void attach(engine::Node* owner, int touchPriority, int keyboardPriority);
  void detach();

 private:
  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touch;
  engine::RefPtr<engine::EventListenerKeyboard> m_keyboard;
  engine::RefPtr<engine::EventListenerController> m_controller;
  engine::Node* m_owner = nullptr;  // while attached
};

// Whether the touch lies on the node's picture: the rectangle from its origin
// to its content size in its own space, scale left out; hidden nodes answer too.
bool isTouchOn(const engine::Node* node, const engine::Touch* touch);

// A keyboard key as the game controller numbers it (arrows, Enter, back), so
// that one handler serves both; 0 for keys the screens do not read.
int controllerKeyOf(engine::KeyCode key);
