#pragma once
// Nodes of a scene tree found by class or name, and where they stand, for
// tests that look for what a screen or the battle put up.

#include <string>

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

// The node itself or the first of its descendants of that name, depth first; null when none.
inline const engine::Node* findNodeNamed(const engine::Node* node, const std::string& name) {
  if (node->getName() == name) return node;
  for (const engine::Node* child : node->getChildren())
    if (const engine::Node* found = findNodeNamed(child, name)) return found;
  return nullptr;
}

// The bound of the node's content rectangle in world space.
inline engine::Rect worldBox(const engine::Node* node) {
  return node->getNodeToWorldAffineTransform().applyToRect(
      engine::Rect(0.f, 0.f, node->getContentSize().width, node->getContentSize().height));
}

}  // namespace testing_support
