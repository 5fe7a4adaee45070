#pragma once
// Numbers drawn from a digit sheet: a strip of equal glyphs side by side, the
// glyph width the sheet's width divided by their number (truncated), the
// glyph height the sheet's height.

#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class LabelAtlas;
class Node;
}  // namespace engine

// A character-atlas label of the text on the sheet holding `glyphs` glyphs
// from the character `first`; null when the sheet is missing.
engine::LabelAtlas* createDigitLabel(const std::string& text, const std::string& sheet, int glyphs, char first);

// The same label added to the parent at the place with the anchor; null when
// the parent or the sheet is missing.
engine::LabelAtlas* addDigitLabel(engine::Node* parent, const std::string& text, const std::string& sheet, int glyphs,
                                  char first, const engine::Vec2& at, const engine::Vec2& anchor, int z = 0);
