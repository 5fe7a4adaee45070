#include "game/ui/common/DigitLabel.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/text/LabelAtlas.h"

engine::LabelAtlas* createDigitLabel(const std::string& text, const std::string& strip, int glyphs) {
  engine::Texture2D* sheet = engine::TextureCache::instance().addImage(strip);
  if (!sheet || glyphs <= 0) return nullptr;
  return engine::LabelAtlas::create(text, strip, sheet->getPixelsWide() / glyphs, sheet->getPixelsHigh(), '/');
}

void showNumber(engine::LabelAtlas* label, int value) {
  if (label) label->setString(std::to_string(value));
}
