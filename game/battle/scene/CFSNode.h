#pragma once
// The holder of one battle object: the battle moves and orders the holder, the
// object keeps its own position inside it and is the holder's only child.

#include "engine/scene/Node.h"

class CFSObject;

class _CFSNode : public engine::Node {
 public:
  static _CFSNode* create();

  CFSObject* m_object = nullptr;  // not owned: the holder's child

 protected:
  friend class engine::Creator;
  _CFSNode() = default;
};
