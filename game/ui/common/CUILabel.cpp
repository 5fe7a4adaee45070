/*
 * Builds labels in one place: the shorter create overloads fill in defaults and end in the one
 * with five parameters, which initialises and styles the label.
 */
#include "game/ui/common/CUILabel.h"

#include <algorithm>

#include "engine/base/Create.h"

namespace {
const char* const kDefaultFont = "Marker Felt";
constexpr float kDefaultFontSize = 12.f;
}  // namespace

CUILabel* CUILabel::create() {
  return create("", kDefaultFontSize, engine::Size(), engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
}

CUILabel* CUILabel::create(const std::string& text, float fontSize, const engine::Size& dimensions,
                           engine::TextHAlignment hAlign, engine::TextVAlignment vAlign) {
  return engine::createWith<CUILabel>([&](CUILabel& label) {
    // Styling starts only once init has succeeded; false reports the failure to createWith.
    if (!label.init()) return false;
    // Style first while the text is empty, so that the text is laid out once.
    label.setSystemFontName(kDefaultFont);
    label.setSystemFontSize(fontSize);
    label.setDimensions(dimensions.width, dimensions.height);
    label.setAlignment(hAlign, vAlign);
    label.setString(text);
    return true;
  });
}

CUILabel* CUILabel::create(const std::string& text, float fontSize) {
  return create(text, fontSize, engine::Size(), engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
}

CUILabel* CUILabel::create(const std::string& text, float fontSize, const engine::Size& dimensions,
                           engine::TextHAlignment hAlign) {
  return create(text, fontSize, dimensions, hAlign, engine::TextVAlignment::TOP);
}

void CUILabel::enableBold(const engine::Size& offset, float strength, const engine::Color3B& color) {
  // Cut to 0..255 while still an int, since narrowing first would wrap. Strength 0.5 gives 127
  // (the fraction is dropped), 2 gives 510 and is cut to 255, and a negative strength gives 0, an
  // invisible shadow.
  const auto alpha = static_cast<uint8_t>(std::clamp(static_cast<int>(strength * 255.f), 0, 255));
  enableShadow(engine::Color4B(color.r, color.g, color.b, alpha), offset, 1);
}
