/*
 * Plays a comma-separated list of pictures once on a temporary sprite, which starts with the first
 * picture and is removed by the last step of its own sequence.
 */
#include "game/battle/objects/ExplosionFrames.h"

#include <algorithm>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/objects/Shake.h"
#include "game/data/Expressions.h"

bool playExplosionFrames(engine::Node* parent, int zOrder, const engine::Vec2& position, float duration,
                         const std::string& files, float shakeDuration, float shakeStrength) {
  using namespace engine;
  std::vector<std::string> names;
  if (_splitString(files.c_str(), ',', names) == 0) return false;
  Sprite* sprite = Sprite::create(names.front());
  if (!sprite) return false;
  sprite->setPosition(position);
  parent->addChild(sprite, zOrder);

  Animation* animation = Animation::create();
  for (const std::string& name : names) animation->addSpriteFrameWithFile(name);
  // The total time is shared evenly: 0.6 s over three names shows each for 0.2 s.
  animation->setDelayPerUnit(duration / float(names.size()));
  sprite->runAction(
      Sequence::create({Animate::create(animation, BlendFunc::additive()), RemoveSelf::create(true)}));
  // The shake runs beside the animation, capped at its length because the sprite is gone after
  // that.
  if (shakeDuration > 0.f)
    sprite->runAction(Shake::create(std::min(duration, shakeDuration), shakeStrength, shakeStrength));
  return true;
}
