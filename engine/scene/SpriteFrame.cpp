/*
 * Builds autoreleased frames from a texture: the file and plain-rectangle forms funnel into the
 * five-argument factory, which fills the fields and repeats the null check.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  if (!texture) return nullptr;
  Rect r = rect.size.width > 0 && rect.size.height > 0 ? rect : Rect(Vec2(), texture->getContentSize());
  // The rectangle's own size doubles as the untrimmed size, which is why the offset is zero.
  return createWithTexture(texture, r, false, Vec2(), r.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
  if (!texture) return nullptr;
  auto* f = new SpriteFrame();
  f->m_texture = texture;
  f->m_rect = rect;
  f->m_rotated = rotated;
  f->m_offset = offset;
  f->m_originalSize = originalSize;
  f->autorelease();
  return f;
}

SpriteFrame* SpriteFrame::create(const std::string& file) {
  return createWithTexture(TextureCache::instance().addImage(file));
}

}  // namespace engine
