/*
 * Loads a picture and attaches it under a name for later lookup, checking the parent before
 * anything is created.
 */
#include "game/ui/common/ChildSprite.h"

#include "engine/scene/Sprite.h"

engine::Sprite* addChildSprite(engine::Node* parent, const std::string& file, const engine::Vec2& at, int z,
                               const std::string& name) {
  if (!parent) return nullptr;
  engine::Sprite* sprite = engine::Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  parent->addChild(sprite, z, name);
  return sprite;
}
