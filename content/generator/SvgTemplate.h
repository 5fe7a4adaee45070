#pragma once
// A vector source is an SVG template: the comment it starts with, "<!-- params: NAME=VALUE ... -->"
// declares the parameters it takes with their defaults, a comment "<!-- let: NAME=EXPR; ... -->"
// derives values from them, and "${EXPR}" anywhere in it
// is replaced by the expression's value. Expressions: numbers, colours (#rrggbb,
// #rrggbbaa), parameter names, + - * / and parentheses, and the functions
//   mix(a, b, t)   a blended towards b (numbers or colours)
//   shade(c, t)    c lightened towards white (t > 0) or darkened towards black (t < 0)
//   alpha(c)       a colour's opacity, 0 to 1
//   min(a, b) max(a, b) sin(deg) cos(deg)
//   pick(i, v0, v1, ...)  the i-th value (clamped), for frame-by-frame variants
// A colour is written as #rrggbb; a text parameter is written XML-escaped.

#include <string>
#include <vector>

#include "content/generator/Manifest.h"

namespace generator {

// The parameters a source declares, with their default values (empty if it declares none).
std::vector<Param> declaredParams(const std::string& source);

// The source with every expression replaced. A parameter the source does not declare,
// an unknown name or a malformed expression fails with why set.
bool expandTemplate(const std::string& source, const std::vector<Param>& params, std::string* out, std::string* why);

}  // namespace generator
