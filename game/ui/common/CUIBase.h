#pragma once
// The layer every screen builds on, with the effects screens share. It holds
// no state and registers no listeners: each screen registers its own when it
// enters the stage and removes them when it leaves.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClippingNode;
class Node;
class Sprite;
}  // namespace engine

class CUIBase : public engine::Layer {
 public:
  // A clipping node on parent at z, stencilled by the sprite (alpha threshold
  // 0), sized widthFactor x the stencil's width by half its height, with the
  // stencil also drawn as its child. Null without stencil or parent.
  static engine::ClippingNode* makeClipnode(engine::Sprite* stencil, const engine::Vec2& position,
                                            engine::Node* parent, float widthFactor, int zOrder);
  // Colour a, then for ever: wait delay, tint to b, tint back to a. Nothing for a null sprite.
  static void flickerEffect(engine::Sprite* sprite, const engine::Color3B& a, const engine::Color3B& b, float delay,
                            float tintTime);
  // For ever: scale by factor, wait delay, scale back. Nothing for a null node.
  static void scaleEffect(engine::Node* node, float factor, float duration, float delay);

 protected:
  CUIBase() = default;
};
