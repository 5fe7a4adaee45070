#pragma once
// Numbers drawn from a digit strip: equal glyphs beginning with "/" (a times
// sign), then "0" to "9" (some strips begin with "." before them). A glyph is
// the strip's width / glyphs wide, truncated, and the strip's height high.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class LabelAtlas;
class Node;
}  // namespace engine

// Null when the strip picture is missing.
engine::LabelAtlas* createDigitLabel(const std::string& text, const std::string& strip, int glyphs = 11,
                                     char first = '/');

// The same label added to the parent at the place with the anchor; null when
// the parent or the strip is missing.
engine::LabelAtlas* addDigitLabel(engine::Node* parent, const std::string& text, const std::string& strip, int glyphs,
                                  char first, const engine::Vec2& at, const engine::Vec2& anchor, int z = 0);

// "%d" of the value.
void showNumber(engine::LabelAtlas* label, int value);
