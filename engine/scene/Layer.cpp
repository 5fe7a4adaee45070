#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
  auto* l = new Layer();
  if (!l->init()) {
    l->release();
    return nullptr;
  }
  l->autorelease();
  return l;
}

bool Layer::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return Node::init();
}

}  // namespace engine
