/*
 * Sets up a node with the size the window has when init runs, anchored at its middle but
 * positioned by its corner.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
  return engine::create<Layer>();
}

bool Layer::init() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setContentSize(Director::instance()->getWinSize());
  return Node::init();
}

}  // namespace engine
