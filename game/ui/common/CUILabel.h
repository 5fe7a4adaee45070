#pragma once
// The game's text label, in its default font "Marker Felt".

#include <string>

#include "engine/base/Color.h"
#include "engine/text/Label.h"

class CUILabel : public engine::Label {
 public:
  // An empty label.
  static CUILabel* create();
  // Laid out in a box of the dimensions (zero: as large as the text); null
  // when the label cannot be made.
  static CUILabel* create(const std::string& text, float fontSize, const engine::Size& dimensions,
                          engine::TextHAlignment hAlign, engine::TextVAlignment vAlign);
  // No box, centred, top-aligned.
  static CUILabel* create(const std::string& text, float fontSize);
  // Top-aligned.
  static CUILabel* create(const std::string& text, float fontSize, const engine::Size& dimensions,
                          engine::TextHAlignment hAlign);

  // Thickens the text with a shadow of the colour at the offset, of alpha
  // strength x 255 (cut to a byte), blurred by one pixel.
  void enableBold(const engine::Size& offset, float strength, const engine::Color3B& color);

  // The texts of the layout tool pass through here unchanged.
  static const std::string& utext(const std::string& text) { return text; }

 private:
  friend class engine::Creator;
  CUILabel() = default;
};
