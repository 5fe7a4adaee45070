/*
 * Builds each kind of listener with empty handlers and returns it autoreleased, so a caller that
 * keeps one without registering it must retain it.
 */
#include "engine/input/EventListener.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* l = new EventListenerTouchOneByOne();
  l->autorelease();
  return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* l = new EventListenerKeyboard();
  l->autorelease();
  return l;
}

EventListenerController* EventListenerController::create() {
  auto* l = new EventListenerController();
  l->autorelease();
  return l;
}

}  // namespace engine
