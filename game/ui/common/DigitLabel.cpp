/*
 * Makes text labels from a picture strip of equally wide glyphs, and rewrites them with numbers.
 */
#include "game/ui/common/DigitLabel.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/LabelAtlas.h"

engine::LabelAtlas* createDigitLabel(const std::string& text, const std::string& strip, int glyphs, char first) {
  engine::Texture2D* sheet = engine::TextureCache::instance().addImage(strip);
  // Also keeps the division below from dividing by zero.
  if (!sheet || glyphs <= 0) return nullptr;
  // A 300-pixel strip of 10 glyphs gives cells 30 wide; a remainder is dropped. The glyphs must
  // follow first in character-code order.
  return engine::LabelAtlas::create(text, strip, sheet->getPixelsWide() / glyphs, sheet->getPixelsHigh(), first);
}

engine::LabelAtlas* addDigitLabel(engine::Node* parent, const std::string& text, const std::string& strip, int glyphs,
                                  char first, const engine::Vec2& at, const engine::Vec2& anchor, int z) {
  engine::LabelAtlas* label = parent ? createDigitLabel(text, strip, glyphs, first) : nullptr;
  if (!label) return nullptr;
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent->addChild(label, z);
  return label;
}

void showNumber(engine::LabelAtlas* label, int value) {
  if (label) label->setString(std::to_string(value));
}
