#pragma once
// The holder of one battle object: the battle moves and orders the holder, the
// object keeps its own position inside it and is the holder's only child.

#include "engine/scene/Node.h"

class CFSObject;

class _CFSNode : public engine::Node {
 public:
  static _CFSNode* create();

  // The object taken out of the holder is no longer its object.
  void removeChild(engine::Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  CFSObject* m_object = nullptr;  // not owned: the holder's child, null once it left

 protected:
  friend class engine::Creator;
  _CFSNode() = default;
};
