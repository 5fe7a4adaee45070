#include "game/battle/scene/CFSNode.h"

#include "engine/base/Create.h"

_CFSNode* _CFSNode::create() {
  return engine::create<_CFSNode>();
}
