/*
 * Empties the holder's link before the engine detaches the child, so code run during the removal
 * already finds no object there.
 */
#include "game/battle/scene/CFSNode.h"

#include "engine/base/Create.h"
#include "game/battle/objects/CFSObject.h"

_CFSNode* _CFSNode::create() { return engine::create<_CFSNode>(); }

void _CFSNode::removeChild(engine::Node* child, bool cleanup) {
  if (child && child == m_object) m_object = nullptr;
  Node::removeChild(child, cleanup);
}

void _CFSNode::removeAllChildrenWithCleanup(bool cleanup) {
  m_object = nullptr;
  Node::removeAllChildrenWithCleanup(cleanup);
}
