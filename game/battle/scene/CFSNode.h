#pragma once
// The holder of one battle object: the battle moves and orders the holder, the
// object keeps its own position inside it and is the holder's only child.

#include <typeinfo>

#include "engine/scene/Node.h"

class CFSObject;

class _CFSNode final : public engine::Node {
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

// The object of a battle child that is a holder, or null. Holders have no
// subclass, so the exact type tells: cheaper than a cast, the registry asks
// for every child several times a frame.
inline CFSObject* heldObject(const engine::Node* child) {
  return typeid(*child) == typeid(_CFSNode) ? static_cast<const _CFSNode*>(child)->m_object : nullptr;
}
