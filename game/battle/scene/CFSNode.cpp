#include "game/battle/scene/CFSNode.h"

_CFSNode* _CFSNode::create() {
  auto* node = new _CFSNode();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}
