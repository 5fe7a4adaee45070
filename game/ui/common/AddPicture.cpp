/*
 * Places and scales a sprite before attaching it; the parent is checked first, so nothing is
 * loaded without one.
 */
#include "game/ui/common/AddPicture.h"

#include "engine/scene/Sprite.h"

engine::Sprite* addPicture(engine::Node* parent, const std::string& file, const engine::Vec2& at, float scale, int z) {
  if (!parent) return nullptr;
  engine::Sprite* sprite = engine::Sprite::create(file);
  if (!sprite) return nullptr;
  sprite->setPosition(at);
  sprite->setScale(scale);
  parent->addChild(sprite, z);
  return sprite;
}
