#pragma once
// The first node of a class in a scene tree, for tests that look for what a
// screen or the battle put up.

#include "engine/scene/Node.h"

namespace testing_support {

// The node itself or the first of its descendants of class T, depth first; null when none.
template <class T>
const T* findNode(const engine::Node* node) {
  if (const T* found = dynamic_cast<const T*>(node)) return found;
  for (const engine::Node* child : node->getChildren())
    if (const T* found = findNode<T>(child)) return found;
  return nullptr;
}

}  // namespace testing_support
