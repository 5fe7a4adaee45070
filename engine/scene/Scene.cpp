/*
 * Creates a root node of the director's window size whose position ignores the centre anchor set
 * in init.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
  return engine::create<Scene>();
}

bool Scene::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::instance()->getWinSize());
  return Node::init();
}

}  // namespace engine
