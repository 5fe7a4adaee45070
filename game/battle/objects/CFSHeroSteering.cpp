/*
 * Steers the dragon from touch, keyboard and game controller. Touch moves it directly in
 * onTouchMoved, while key and axis handlers only store a direction that _updateSteering turns into
 * movement, scaled by the frame time. Each call of _updateSteering that may steer also places the
 * head anchor, either through trackPosition while the dragon is held or through idleAction, which
 * sways it up and down. The listeners exist only while touch is enabled, and setTouchEnble creates
 * and drops all three together.
 */
#include "game/battle/objects/CFSHeroSteering.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Controller.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "game/battle/objects/CFSBattleField.h"
#include "game/battle/objects/CFSObject.h"
#include "game/ui/common/CVisibleRect.h"

using engine::Vec2;

namespace {

// Axis values this close to 0 count as released.
constexpr float kDeadBand = 0.015f;

// Both comparisons are strict, so exactly 0.015 still counts as released.
bool outsideDeadBand(float v) { return v < -kDeadBand || v > kDeadBand; }

}  // namespace

CFSHeroSteering::~CFSHeroSteering() = default;

bool CFSHeroSteering::_canSteer() {
  CFSObject* hero = _steeredHero();
  return !hero->isNihility() && !hero->isDead();
}

void CFSHeroSteering::setTouchEnble(bool on) {
  // An unchanged state returns early, which keeps a second set of listeners from being registered
  // over the first.
  if (on == m_touchEnabled) return;
  m_touchEnabled = on;
  CFSObject* hero = _steeredHero();
  engine::EventDispatcher* dispatcher = hero->getEventDispatcher();
  if (!on) {
    _removeListeners();
    return;
  }
  using namespace std::placeholders;
  m_touchListener = engine::EventListenerTouchOneByOne::create();
  m_touchListener->setSwallowTouches(false);
  // The handlers are bound to the raw this pointer, so this object has to outlive the listeners'
  // registration.
  m_touchListener->onTouchBegan = std::bind(&CFSHeroSteering::onTouchBegan, this, _1, _2);
  m_touchListener->onTouchMoved = std::bind(&CFSHeroSteering::onTouchMoved, this, _1, _2);
  m_touchListener->onTouchEnded = std::bind(&CFSHeroSteering::onTouchEnded, this, _1, _2);
  m_controllerListener = engine::EventListenerController::create();
  m_controllerListener->onConnected = std::bind(&CFSHeroSteering::onConnectController, this, _1, _2);
  m_controllerListener->onKeyDown = std::bind(&CFSHeroSteering::onKeyDown, this, _1, _2, _3);
  m_controllerListener->onKeyUp = std::bind(&CFSHeroSteering::onKeyUp, this, _1, _2, _3);
  m_controllerListener->onKeyRepeat = std::bind(&CFSHeroSteering::onKeyRepeat, this, _1, _2, _3);
  m_controllerListener->onAxisEvent = std::bind(&CFSHeroSteering::onAxisEvent, this, _1, _2, _3);
  m_keyListener = engine::EventListenerKeyboard::create();
  m_keyListener->onKeyPressed = std::bind(&CFSHeroSteering::onKeyPressed, this, _1, _2);
  m_keyListener->onKeyReleased = std::bind(&CFSHeroSteering::onKeyReleased, this, _1, _2);
  // Without a dispatcher the listeners are kept but not registered; the enabled flag stays set.
  if (!dispatcher) return;
  dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener.get(), hero);
  dispatcher->addEventListenerWithSceneGraphPriority(m_controllerListener.get(), hero);
  dispatcher->addEventListenerWithSceneGraphPriority(m_keyListener.get(), hero);
}

void CFSHeroSteering::_removeListeners() {
  engine::EventDispatcher* dispatcher = _steeredHero()->getEventDispatcher();
  for (engine::EventListener* listener :
       {static_cast<engine::EventListener*>(m_touchListener.get()),
        static_cast<engine::EventListener*>(m_controllerListener.get()),
        static_cast<engine::EventListener*>(m_keyListener.get())}) {
    if (listener && dispatcher) dispatcher->removeEventListener(listener);
  }
  m_touchListener = nullptr;
  m_controllerListener = nullptr;
  m_keyListener = nullptr;
}

bool CFSHeroSteering::onTouchBegan(engine::Touch* touch, engine::Event*) {
  if (_canSteer()) {
    m_touching = true;
    // Keeping the grip offset stops the dragon from jumping to the finger. With the dragon at
    // (200, 300) and a touch at (260, 280) the offset is (60, -20); moving the finger to (300,
    // 280) puts the dragon at (240, 300), if the limits allow it.
    m_touchOffset = touch->getLocation() - _steeredHero()->getPosition();
    m_lastTouch = touch->getLocation();
  }
  return true;
}

void CFSHeroSteering::onTouchMoved(engine::Touch* touch, engine::Event*) {
  if (!_canSteer() || !m_touching) return;
  CFSObject* hero = _steeredHero();
  const Vec2 target = limitToField(touch->getLocation() - m_touchOffset);
  // Must run before setPosition, or the difference would be zero. It uses the limited target, so a
  // finger dragged past the edge adds no camera movement.
  m_cameraMove = m_cameraMove + (hero->getPosition() - target);
  hero->setPosition(target);
}

void CFSHeroSteering::onTouchEnded(engine::Touch*, engine::Event*) {
  if (_canSteer()) m_touching = false;
}

// Stores the direction without asking _canSteer; _updateSteering does that, so a key still held
// takes effect once steering is allowed again.
void CFSHeroSteering::onKeyPressed(engine::KeyCode code, engine::Event*) {
  switch (int(code)) {
    case 26: m_moveX = -1.f; break;
    case 27: m_moveX = 1.f; break;
    case 28: m_moveY = -1.f; break;
    case 29: m_moveY = 1.f; break;
    // Other keys leave before m_analog is cleared, so they don't change the speed of a stick in
    // use.
    default: return;
  }
  m_analog = false;
}

void CFSHeroSteering::onKeyReleased(engine::KeyCode code, engine::Event*) {
  switch (int(code)) {
    case 26:
    case 27: m_moveX = 0.f; break;
    case 28:
    case 29: m_moveY = 0.f; break;
    default: return;
  }
  m_analog = false;
}

void CFSHeroSteering::onKeyDown(engine::Controller*, int key, engine::Event*) {
  switch (key) {
    case 1010: m_moveY = -1.f; break;
    case 1011: m_moveY = 1.f; break;
    case 1012: m_moveX = -1.f; break;
    case 1013: m_moveX = 1.f; break;
    default: return;
  }
  m_analog = false;
}

void CFSHeroSteering::onKeyUp(engine::Controller*, int key, engine::Event*) {
  switch (key) {
    case 1010:
    case 1011: m_moveY = 0.f; break;
    case 1012:
    case 1013: m_moveX = 0.f; break;
    default: return;
  }
  m_analog = false;
}

void CFSHeroSteering::onKeyRepeat(engine::Controller*, int, engine::Event*) {}

void CFSHeroSteering::onAxisEvent(engine::Controller* controller, int axis, engine::Event* event) {
  if (!_canSteer() || !controller || !event || event->getType() != engine::Event::Type::GAME_CONTROLLER) return;
  // Marks the dragon as held, which makes _updateSteering call trackPosition instead of the idle
  // sway.
  m_touching = true;
  float value = controller->getKeyStatus(axis).value;
  if (!outsideDeadBand(value)) value = 0.f;
  if (axis == 1000 || axis == 1002) {
    m_moveX = value;
  } else if (axis == 1001 || axis == 1003) {
    m_moveY = value;
  } else {
    return;
  }
  m_analog = true;
}

void CFSHeroSteering::onConnectController(engine::Controller*, engine::Event*) {
  engine::log("CFSBaseHero", "onConnectController");
}

// The dragon keeps this far from the field's left, top and bottom edges.
constexpr float kFieldMargin = 50.f;

Vec2 CFSHeroSteering::limitToField(const Vec2& point) {
  const float right = CVisibleRect::rightTop().x - 20.f;
  const float left = CVisibleRect::leftBottom().x + kFieldMargin;
  const CFSBattleField* field = CFSBattleField::of(_steeredHero());
  const float h = field ? field->getBattleContentSize().height : CVisibleRect::getVisibleRect().size.height;
  // Centres the field's height against the top of the visible area. With the top at 640 and h at
  // 540, g is 50 and y is held between 100 and 540.
  const float g = (CVisibleRect::leftTop().y - h) * 0.5f;
  Vec2 p = point;
  // The lower bound is applied last, so it wins if the range is ever too small for both margins.
  // The right margin is 20, not kFieldMargin.
  p.x = std::max(std::min(p.x, right), left);
  p.y = std::max(std::min(p.y, g + h - kFieldMargin), g + kFieldMargin);
  return p;
}

Vec2 CFSHeroSteering::limitToScreen(const Vec2& point) {
  // The dragon stays put on the screen while the field scrolls, so the screen
  // is its own space; the field's margins apply to it too.
  Vec2 p = point;
  // Matters when the field is taller than the screen. With the screen from 0 to 640 and a field
  // height of 800, limitToField allows y from -30 to 670, and this narrows it to 50 to 590.
  p.y = std::max(std::min(p.y, CVisibleRect::leftTop().y - kFieldMargin), CVisibleRect::leftBottom().y + kFieldMargin);
  return p;
}

void CFSHeroSteering::_updateSteering(float dt) {
  if (!_canSteer()) return;
  CFSObject* hero = _steeredHero();
  const bool movesX = outsideDeadBand(m_moveX), movesY = outsideDeadBand(m_moveY);
  if (movesX || movesY) {
    const float m = m_moveX * m_moveX + m_moveY * m_moveY;
    const float full = (m_analog ? 425.f : 300.f) * dt;
    // The tiers compare the squared deflection, so 0.64, 0.25 and 0.09 mean 0.8, 0.5 and 0.3 of
    // full travel. The rate is then multiplied by the axis value: a stick at 0.6 on one axis gives
    // m = 0.36 and moves 0.6 * 375 = 225 units a second. A single key gives m = 1 and moves at
    // 300.
    const float tier = m >= 0.64f ? full : m >= 0.25f ? 375.f * dt : m >= 0.09f ? 325.f * dt : 300.f * dt;
    Vec2 p = hero->getPosition();
    if (movesX) p.x += m_moveX * tier;
    // Subtracted because a positive m_moveY means down here, while the y coordinate grows upwards.
    if (movesY) p.y -= m_moveY * tier;
    hero->setPosition(limitToScreen(limitToField(p)));
  }
  if (m_touchEnabled && m_touching) {
    trackPosition();
  } else {
    idleAction(dt);
  }
}

void CFSHeroSteering::trackPosition() { _setHeadAnchor(_steeredHero()->getPosition()); }

// Drifts at 35 units a second and turns round about every half second, so one swing covers roughly
// 17.5 units. The time counts idle frames only, so an interrupted swing continues where it
// stopped.
void CFSHeroSteering::idleAction(float dt) {
  CFSObject* hero = _steeredHero();
  m_idleTime += dt;
  hero->setPosition(hero->getPosition() + Vec2(0.f, 35.f * m_idleDir * dt));
  // Read back after the move, so the head anchor follows the sway in the same frame.
  _setHeadAnchor(hero->getPosition());
  if (m_idleTime >= 0.5f) {
    m_idleTime = 0.f;
    m_idleDir = -m_idleDir;
  }
}
