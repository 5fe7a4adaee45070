/*
 * Cuts one texture into a three by three grid of sprites and stretches them to the node's size.
 * layoutPieces() does the work and runs again when the size or the insets are set. As long as the
 * corners fit they keep their size, while edges stretch along one axis and the centre along both.
 */
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect()); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
  return engine::createWith<Scale9Sprite>([&](Scale9Sprite& s) { return s.initWithFile(file, capInsets); });
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& capInsets) {
  if (!Node::init()) return false;
  m_texture = TextureCache::instance().addImage(file);
  if (!m_texture) return false;
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  for (Sprite*& piece : m_pieces) {
    piece = Sprite::createWithTexture(m_texture.get());
    piece->setAnchorPoint(Vec2());
    addChild(piece);
  }
  m_insets = capInsets;
  // Goes past the override, so the pieces are laid out once, below.
  Node::setContentSize(getOriginalSize());
  layoutPieces();
  return true;
}

Size Scale9Sprite::getOriginalSize() const { return m_texture->getContentSize(); }

void Scale9Sprite::setCapInsets(const Rect& insets) {
  m_insets = insets;
  layoutPieces();
}

void Scale9Sprite::setContentSize(const Size& size) {
  Node::setContentSize(size);
  // The size may be set before there is a texture, which layoutPieces() needs.
  if (m_texture) layoutPieces();
}

void Scale9Sprite::layoutPieces() {
  Size pic = getOriginalSize();
  // Insets without area mean the middle third each way.
  Rect centre = m_insets;
  if (centre.size.width <= 0.f || centre.size.height <= 0.f)
    centre = Rect(pic.width / 3.f, pic.height / 3.f, pic.width / 3.f, pic.height / 3.f);
  // Columns and rows of the picture (x from the left, y from the top) and of the node (y up).
  const float srcX[4] = {0.f, centre.getMinX(), centre.getMaxX(), pic.width};
  const float srcY[4] = {0.f, centre.getMinY(), centre.getMaxY(), pic.height};
  const Size& size = getContentSize();
  float left = srcX[1], right = pic.width - srcX[2];
  float top = srcY[1], bottom = pic.height - srcY[2];
  // Corners shrink together when the size is smaller than both of them.
  float fx = std::min(1.f, size.width / std::max(left + right, 1e-3f));
  // Height 10 with top and bottom of 10 each gives 0.5: both shrink to 5 and the middle row to
  // nothing. The floor of 1e-3 avoids dividing by zero when the centre covers the full height.
  float fy = std::min(1.f, size.height / std::max(top + bottom, 1e-3f));
  const float dstX[4] = {0.f, left * fx, size.width - right * fx, size.width};
  // Rows run from the top while y runs up: a picture 30 high in thirds on a node 60 high gives 60,
  // 50, 10, 0.
  const float dstY[4] = {size.height, size.height - top * fy, bottom * fy, 0.f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Sprite* piece = m_pieces[row * 3 + col];
      float w = srcX[col + 1] - srcX[col], h = srcY[row + 1] - srcY[row];
      piece->setTextureRect(Rect(srcX[col], srcY[row], w, h));
      piece->setVisible(w > 0.f && h > 0.f);
      // Empty pieces must be skipped before the division by w and h.
      if (!piece->isVisible()) continue;
      piece->setPosition(Vec2(dstX[col], dstY[row + 1]));
      piece->setScale((dstX[col + 1] - dstX[col]) / w, (dstY[row] - dstY[row + 1]) / h);
    }
  }
}

}  // namespace engine::ui
