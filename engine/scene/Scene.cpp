#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
  auto* s = new Scene();
  if (!s->init()) {
    s->release();
    return nullptr;
  }
  s->autorelease();
  return s;
}

bool Scene::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::getInstance()->getWinSize());
  return Node::init();
}

}  // namespace engine
