#include "game/ui/common/DigitLabel.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/LabelAtlas.h"

engine::LabelAtlas* createDigitLabel(const std::string& text, const std::string& sheet, int glyphs, char first) {
  engine::Texture2D* texture = engine::TextureCache::instance().addImage(sheet);
  if (!texture || glyphs <= 0) return nullptr;
  const engine::Size size = texture->getContentSize();
  return engine::LabelAtlas::create(text, sheet, static_cast<int>(size.width / glyphs), static_cast<int>(size.height),
                                    first);
}

engine::LabelAtlas* addDigitLabel(engine::Node* parent, const std::string& text, const std::string& sheet, int glyphs,
                                  char first, const engine::Vec2& at, const engine::Vec2& anchor, int z) {
  engine::LabelAtlas* label = parent ? createDigitLabel(text, sheet, glyphs, first) : nullptr;
  if (!label) return nullptr;
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent->addChild(label, z);
  return label;
}
