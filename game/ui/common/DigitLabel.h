#pragma once
// Numbers drawn from a digit strip: equal glyphs beginning with "/" (a times
// sign), then "0" to "9". A glyph is the strip's width / glyphs wide,
// truncated, and the strip's height high.

#include <string>

namespace engine {
class LabelAtlas;
}

// Null when the strip picture is missing.
engine::LabelAtlas* createDigitLabel(const std::string& text, const std::string& strip, int glyphs = 11);

// "%d" of the value.
void showNumber(engine::LabelAtlas* label, int value);
