#pragma once
// A rectangle of a texture that a sprite shows: where it lies in the texture
// (pixels, origin top-left), whether the sheet stored it turned 90 degrees
// clockwise, and how it sat in the untrimmed picture (offset of its centre from
// the original centre, y up, and the original size).

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
 public:
  // Autoreleased; the whole texture when the rectangle is empty. Null without texture.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect = Rect());
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                        const Size& originalSize);
  // The whole picture of a file, or null when it is missing.
  static SpriteFrame* create(const std::string& file);

  Texture2D* getTexture() const { return m_texture.get(); }
  const Rect& getRect() const { return m_rect; }
  bool isRotated() const { return m_rotated; }
  const Vec2& getOffset() const { return m_offset; }
  const Size& getOriginalSize() const { return m_originalSize; }

 private:
  SpriteFrame() = default;

  RefPtr<Texture2D> m_texture;
  Rect m_rect;
  bool m_rotated = false;
  Vec2 m_offset;
  Size m_originalSize;
};

}  // namespace engine
