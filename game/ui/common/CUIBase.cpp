/*
 * Static helpers that build a clipping node or start endless actions on the nodes passed in,
 * keeping no record of either.
 */
#include "game/ui/common/CUIBase.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"

using namespace engine;

ClippingNode* CUIBase::makeClipnode(Sprite* stencil, const Vec2& position, Node* parent, float widthFactor,
                                    int zOrder) {
  if (!stencil || !parent) return nullptr;  // a stencil picture that did not load
  ClippingNode* clip = ClippingNode::create();
  if (!clip) return nullptr;
  parent->addChild(clip, zOrder);
  clip->setStencil(stencil);
  clip->setAlphaThreshold(0.f);
  const Size stencilSize = stencil->getContentSize();
  // A 200 x 100 stencil with widthFactor 0.5 gives a content size of 100 x 50.
  clip->setContentSize(Size(widthFactor * stencilSize.width, 0.5f * stencilSize.height));
  clip->setPosition(position);
  stencil->setVisible(true);
  clip->addChild(stencil);
  return clip;
}

void CUIBase::flickerEffect(Sprite* sprite, const Color3B& a, const Color3B& b, float delay, float tintTime) {
  if (!sprite) return;
  // Set at once so that the first wait already shows a. A cycle lasts delay + 2 x tintTime: 1 s
  // and 0.5 s make 2 s.
  sprite->setColor(a);
  sprite->runAction(RepeatForever::create(
      Sequence::create({DelayTime::create(delay), TintTo::create(tintTime, b), TintTo::create(tintTime, a)})));
}

void CUIBase::scaleEffect(Node* node, float factor, float duration, float delay) {
  if (!node) return;
  // Relative to the node's own scale: with factor 1.5 a node at 2 grows to 3 and returns to 2.
  ScaleBy* grow = ScaleBy::create(duration, factor);
  node->runAction(RepeatForever::create(Sequence::create({grow, DelayTime::create(delay), grow->reverse()})));
}
