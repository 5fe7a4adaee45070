/*
 * Both entry points hand the node to the same leaving sequence, which ends by removing it, so a
 * caller must not use the returned sprite after that unless it retains it.
 */
#include "game/ui/common/FloatingMessage.h"

#include "engine/actions/ColorActions.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kScaleIn = 0.3f;
constexpr float kHold = 0.3f;
constexpr float kLeave = 0.5f;
constexpr float kEaseRate = 0.3f;

FiniteTimeAction* leaving(const Node* node) {
  const float rise = node->getContentSize().height * 2.f;
  return Sequence::create(
      {EaseOut::create(Spawn::create({MoveBy::create(kLeave, Vec2(0, rise)), FadeOut::create(kLeave)}), kEaseRate),
       RemoveSelf::create()});
}

}  // namespace

Sprite* showFloatingMessage(Node* parent, const std::string& picture, const Vec2& position, int z) {
  if (!parent) return nullptr;
  Sprite* message = Sprite::create(picture);
  if (!message) return nullptr;
  message->setPosition(position);
  message->setScale(0.f);
  parent->addChild(message, z);
  message->runAction(Sequence::create({ScaleTo::create(kScaleIn, 1.f), DelayTime::create(kHold), leaving(message)}));
  return message;
}

void floatAway(Node* node) {
  if (!node) return;
  // A message still scaling in or waiting would otherwise start its own leaving as well and rise
  // twice; one caught while growing keeps the scale it has reached.
  node->stopAllActions();
  node->runAction(leaving(node));
}
