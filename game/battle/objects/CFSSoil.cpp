/*
 * Puts a single picture on the barrier and swallows the touches that begin on it. Entering the
 * scene adds the picture if it is missing and registers a listener; leaving unregisters and drops
 * the listener, so the object can enter again.
 */
#include "game/battle/objects/CFSSoil.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"

CFSSoil* CFSSoil::create() { return engine::create<CFSSoil>(); }

void CFSSoil::onEnter() {
  CFSBaseBarrier::onEnter();
  if (!getChildByTag(kPictureTag)) {
    if (engine::Sprite* picture = engine::Sprite::create("logo.png")) addChild(picture, 0, kPictureTag);
  }
  engine::EventDispatcher* dispatcher = getEventDispatcher();
  if (!dispatcher || m_touchListener) return;
  m_touchListener = engine::EventListenerTouchOneByOne::create();
  m_touchListener->setSwallowTouches(true);
  m_touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    return onTouchBegan(touch, event);
  };
  dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener.get(), this);
}

void CFSSoil::onExit() {
  if (m_touchListener) {
    if (engine::EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(m_touchListener.get());
    m_touchListener = nullptr;
  }
  CFSBaseBarrier::onExit();
}

bool CFSSoil::onTouchBegan(engine::Touch* touch, engine::Event*) {
  const engine::Node* picture = getChildByTag(kPictureTag);
  if (!picture) return false;
  // The touch is moved into the picture's own space, where its rectangle starts at (0, 0). The
  // picture's position, scale and rotation therefore need no handling of their own.
  const engine::Vec2 p = picture->convertToNodeSpace(touch->getLocation());
  const engine::Size& size = picture->getContentSize();
  return engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(p);
}
