#pragma once
// Turns a text into a picture with FreeType: lines broken at '\n' and, in a box
// of a given width, at spaces; aligned in the box; drawn in the text colour with
// an optional shadow under it. The picture is straight-alpha RGBA.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

struct TextStyle {
  std::string fontName = "Marker Felt";
  float fontSize = 12.f;
  Size dimensions;  // zero: as large as the text; zero height: as tall as the wrapped text
  TextHAlignment hAlign = TextHAlignment::LEFT;
  TextVAlignment vAlign = TextVAlignment::TOP;
  Color3B color = Color3B::white();
  bool shadow = false;
  Vec2 shadowOffset;  // points, y up
  float shadowOpacity = 1.f;
  int shadowBlur = 0;  // box-blur radius in pixels
  Color3B shadowColor = Color3B::black();
};

// False (and an empty image) when no font can be loaded; an empty text gives a
// picture of the box (zero by zero without one).
bool rasterizeText(const std::string& utf8, const TextStyle& style, Image* out);

}  // namespace engine
