#pragma once
// The player flies the dragon by dragging a finger (the dragon keeps the
// offset the touch started with), by the arrow keys and by the directional
// buttons or stick of a game controller. Touch moves the dragon at once;
// keys and stick set two steering axes that the frame applies at a tiered
// speed. The dragon stays inside the battle field and bobs while nothing
// drags it. The dragon (CFSBaseHero) takes this part in.

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventListener.h"

namespace engine {
class Controller;
class Event;
class Touch;
}  // namespace engine

class CFSObject;

class CFSHeroSteering {
 public:
  // Installs (true) or removes (false) the touch, controller and keyboard listeners.
  void setTouchEnble(bool on);
  bool isTouchEnabled() const { return m_touchEnabled; }

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void onKeyPressed(engine::KeyCode code, engine::Event* event);
  void onKeyReleased(engine::KeyCode code, engine::Event* event);
  void onConnectController(engine::Controller* controller, engine::Event* event);
  void onKeyDown(engine::Controller* controller, int key, engine::Event* event);
  void onKeyUp(engine::Controller* controller, int key, engine::Event* event);
  void onKeyRepeat(engine::Controller* controller, int key, engine::Event* event);
  void onAxisEvent(engine::Controller* controller, int axis, engine::Event* event);

  // One frame of key and stick steering, then the head anchor or the bob.
  void _updateSteering(float dt);
  void trackPosition();
  void idleAction(float dt);
  // The point limited to the battle field.
  engine::Vec2 limitToField(const engine::Vec2& point);
  // The point limited to the screen's height less the field's margins: keys
  // and the stick do not move the camera, so on a field taller than the
  // screen they would otherwise fly the dragon out of sight.
  static engine::Vec2 limitToScreen(const engine::Vec2& point);
  // A drag or stick ends (the dragon was resumed after a pause).
  void endSteering() { m_touching = false; }
  // Key and stick steering stops on both axes (a dialog closed over the battle).
  void stopSteering() { m_moveX = m_moveY = 0.f; }

  // Movement made by touch that the camera has not followed yet; the battle's
  // camera consumes its vertical part.
  float& cameraRequest() { return m_cameraMove.y; }
  const engine::Vec2& getCameraMove() const { return m_cameraMove; }
  bool isTouching() const { return m_touching; }
  float getMoveX() const { return m_moveX; }
  float getMoveY() const { return m_moveY; }
  bool isAnalog() const { return m_analog; }

 protected:
  virtual ~CFSHeroSteering();

  // What steering needs of the dragon.
  virtual CFSObject* _steeredHero() = 0;
  // The body's head follows this point.
  virtual void _setHeadAnchor(const engine::Vec2& point) = 0;

 private:
  bool _canSteer();
  void _removeListeners();

  bool m_touchEnabled = false;
  bool m_touching = false;
  engine::Vec2 m_touchOffset;
  engine::Vec2 m_lastTouch;
  float m_moveX = 0.f, m_moveY = 0.f;
  bool m_analog = false;
  float m_idleTime = 0.f;
  float m_idleDir = 1.f;
  engine::Vec2 m_cameraMove;
  engine::RefPtr<engine::EventListenerTouchOneByOne> m_touchListener;
  engine::RefPtr<engine::EventListenerController> m_controllerListener;
  engine::RefPtr<engine::EventListenerKeyboard> m_keyListener;
};
