#pragma once
// A system-font text label: the text is laid out and drawn into a texture by
// FreeType whenever the text or its style changes, and shown as one quad.
// Font names other than bundled font files map to the bundled font (see
// FontResolver.h). The anchor is the centre; the content size is the box
// (or the text's size when the box is zero).

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/text/TextRasterizer.h"

namespace engine {

class Label : public Sprite {
 public:
  static Label* create();
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = Size(),
                                     TextHAlignment hAlign = TextHAlignment::LEFT,
                                     TextVAlignment vAlign = TextVAlignment::TOP);

  void setString(const std::string& text);
  const std::string& getString() const { return m_text; }
  void setSystemFontName(const std::string& font);
  const std::string& getSystemFontName() const { return m_style.fontName; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return m_style.fontSize; }
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return m_style.dimensions; }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, m_style.vAlign); }
  void setVerticalAlignment(TextVAlignment v) { setAlignment(m_style.hAlign, v); }
  TextHAlignment getHorizontalAlignment() const { return m_style.hAlign; }
  TextVAlignment getVerticalAlignment() const { return m_style.vAlign; }
  // The colour of the glyphs themselves (the node's colour still tints the whole label).
  void setTextColor(const Color4B& color);
  const Color3B& getTextColor() const { return m_style.color; }
  // A shadow of the colour (its alpha is the shadow's opacity) displaced by the offset, blurred by the radius.
  void enableShadow(const Color4B& color, const Size& offset, int blurRadius);
  void disableShadow();
  bool isShadowEnabled() const { return m_style.shadow; }

 protected:
  friend class Creator;
  Label() = default;

 private:
  void refresh();

  std::string m_text;
  TextStyle m_style;
};

}  // namespace engine
