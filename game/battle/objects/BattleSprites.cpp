/*
 * Makes sprites by frame name or by file and falls back to the engine's placeholder texture when
 * creation returns null, so callers can add and position the result without checking it.
 */
#include "game/battle/objects/BattleSprites.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {

engine::Sprite* placeholderSprite() {
  return engine::Sprite::createWithTexture(engine::TextureCache::instance().getPlaceholder());
}

}  // namespace

engine::Sprite* frameSprite(const std::string& frameName) {
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
  return sprite ? sprite : placeholderSprite();
}

engine::Sprite* fileSprite(const std::string& file) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  return sprite ? sprite : placeholderSprite();
}

engine::Sprite* missingSkeletonSprite(const std::string& jsonFile) {
  // Only the skeleton case logs here; the other two rely on the engine's own message.
  engine::log("APP", "skeleton %s is missing: a placeholder stands in", jsonFile.c_str());
  return placeholderSprite();
}
