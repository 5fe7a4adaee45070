/*
 * Keeps a label's text and style and redraws its texture when they change. The setters store their
 * values and then call refresh, which rasterizes the whole text anew. Only setString skips that
 * when the value is unchanged, so three style calls in a row cost three rasterizations.
 */
#include "engine/text/Label.h"

#include "engine/base/Create.h"
#include "engine/render/Image.h"

namespace engine {

Label* Label::create() { return createWithSystemFont("", "Marker Felt", 12.f); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  return engine::createWith<Label>([&](Label& l) {
    if (!l.Sprite::init()) return false;
    l.m_text = text;
    l.m_style.fontName = font;
    l.m_style.fontSize = fontSize;
    l.m_style.dimensions = dimensions;
    l.m_style.hAlign = hAlign;
    l.m_style.vAlign = vAlign;
    l.refresh();
    return true;
  });
}

void Label::refresh() {
  Image image;
  Texture2D* texture = nullptr;
  // A failed rasterization and a successful but empty picture (width 0) both leave texture null
  // and take the else branch.
  if (rasterizeText(m_text, m_style, &image) && image.width > 0) texture = Texture2D::createWithImage(image, m_text);
  if (texture) {
    setTexture(texture);
  } else {
    // The old texture has to go, or the label would keep the picture of its former text.
    m_texture.reset();
    setTextureRect(Rect(), false, m_style.dimensions);
  }
}

void Label::setString(const std::string& text) {
  if (text == m_text) return;
  m_text = text;
  refresh();
}

void Label::setSystemFontName(const std::string& font) {
  m_style.fontName = font;
  refresh();
}

void Label::setSystemFontSize(float size) {
  m_style.fontSize = size;
  refresh();
}

void Label::setDimensions(float width, float height) {
  m_style.dimensions = Size(width, height);
  refresh();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  m_style.hAlign = h;
  m_style.vAlign = v;
  refresh();
}

void Label::setTextColor(const Color4B& color) {
  // The alpha is dropped here; only the shadow colour's alpha is used.
  m_style.color = Color3B(color.r, color.g, color.b);
  refresh();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
  m_style.shadow = true;
  m_style.shadowColor = Color3B(color.r, color.g, color.b);
  // Maps alpha 0..255 to 0..1, so 51 becomes 0.2.
  m_style.shadowOpacity = color.a / 255.f;
  m_style.shadowOffset = Vec2(offset.width, offset.height);
  m_style.shadowBlur = blurRadius;
  refresh();
}

void Label::disableShadow() {
  m_style.shadow = false;
  refresh();
}

}  // namespace engine
